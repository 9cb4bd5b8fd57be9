// Does nothing: an empty function with no arguments, result or state.
void hx5ResourcesPlaceholder() {}

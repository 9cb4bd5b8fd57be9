// The operand numbers a field holds, as values: the kind the letters before
// a number name, the number stepped by its high or low digit within the
// kind's range, and the code of a reference.
#pragma once

// The kind of a number by the letters before it: `a` the cell before the
// letter (upper case), `b` the letter (upper case) and `raw` as shown;
// `single` where one-letter tests apply, `blank` when `a` is a blank, `lowO`
// when the number's first cell shows the small o of Low. 0: a plain number.
int OperandKindOfLetters(char a, char b, char raw, bool single, bool blank, bool lowO);
// Up or Down on the high or low digit of a number of a kind; `series3` the
// newer series' larger M and N areas. The new number.
int StepOperandKindNumber(int kind, int number, bool onLow, bool series3, bool up);
// The same on a number after a field's kind letters (" T", "DR").
int StepOperandNumber(const char letters[2], int number, bool lowDigit, bool series3, bool up);
// The code of a reference held as its kind's letters and number (the
// parameter code's layout, the first byte in bits 23-16).
int OperandRefCode(const char letters[2], int number);

# The panel's folders once each kind's pages have one of their own, as the
# layer checks' tests append it to a copy of cmake/Layers.cmake: panel/ is
# kind-free, and panel_ladder/ and panel_fbd/ each reach their kind's
# program through their adapter alone.
list(REMOVE_ITEM HX5_MODEL_FOLDERS project)
list(APPEND HX5_MODEL_FOLDERS panel_ladder panel_fbd project)
set(HX5_ADAPTED_FOLDERS panel panel_ladder panel_fbd)
set(HX5_ADAPTERS_panel)
set(HX5_ADAPTERS_panel_ladder LadderPanelStation=ladder)
set(HX5_ADAPTERS_panel_fbd FbdPanelStation=fbd)

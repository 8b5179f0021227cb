#pragma once

// Identifiers of the main dialog, its controls and its commands. Each control's objectName is
// the name of its identifier (for example "IDC_OPEN_PICTURE").
enum ControlId : int {
    IDC_GRID_FRAME = -1,  // the group box around the face grid has no identifier of its own
    IDC_OPEN_PICTURE = 1000,
    IDC_NEXT_PAGE = 1001,
    IDC_LAST_PAGE = 1002,
    IDC_FIRST_PAGE = 1003,
    IDC_PREV_PAGE = 1004,
    IDC_REPLACE_PICTURE = 1005,
    IDC_SOURCE_COMBO = 1006,
    IDC_PAGE_TEXT = 1007,
    IDC_FACE_NUMBER = 1008,
    IDC_FACE_NAME = 1009,
};

inline constexpr int IDD_MAIN = 102;

// Commands of the window menu. Any command whose identifier with the low four bits cleared is
// IDM_ABOUT opens the About box.
inline constexpr unsigned IDM_ABOUT = 0x0010;
inline constexpr unsigned SC_CLOSE_COMMAND = 0xF060;
// "그림 저장..." (the working picture) and "다른 그림 가져오기..." in the window menu.
inline constexpr unsigned IDM_SAVE_PICTURE = 0x0100;
inline constexpr unsigned IDM_IMPORT_PICTURE = 0x0110;

// The command the dialog queues for itself when no game folder is stored.
inline constexpr int ID_CHOOSE_GAME_FOLDER = 20000;

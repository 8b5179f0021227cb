// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Identifiers of the main dialog's controls, each listed once: the enum below and the control's
// objectName (the name of its identifier, for example "IDC_OPEN_PICTURE") both come from here.
#define MARVKAO_MAIN_CONTROLS(X)                                                     \
    X(IDC_GRID_FRAME, -1) /* the group box around the face grid has no identifier */ \
    X(IDC_OPEN_PICTURE, 1000)                                                        \
    X(IDC_NEXT_PAGE, 1001)                                                           \
    X(IDC_LAST_PAGE, 1002)                                                           \
    X(IDC_FIRST_PAGE, 1003)                                                          \
    X(IDC_PREV_PAGE, 1004)                                                           \
    X(IDC_REPLACE_PICTURE, 1005)                                                     \
    X(IDC_SOURCE_COMBO, 1006)                                                        \
    X(IDC_PAGE_TEXT, 1007)                                                           \
    X(IDC_FACE_NUMBER, 1008)                                                         \
    X(IDC_FACE_NAME, 1009)

enum ControlId : int {
#define MARVKAO_CONTROL_ENUM(name, value) name = value,
    MARVKAO_MAIN_CONTROLS(MARVKAO_CONTROL_ENUM)
#undef MARVKAO_CONTROL_ENUM
};

// The objectName of control `id` ("IDC_OPEN_PICTURE"); empty for a value that names no control.
constexpr const char* ControlObjectName(ControlId id) {
    switch (id) {
#define MARVKAO_CONTROL_NAME(name, value) \
    case name:                            \
        return #name;
        MARVKAO_MAIN_CONTROLS(MARVKAO_CONTROL_NAME)
#undef MARVKAO_CONTROL_NAME
    }
    return "";
}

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

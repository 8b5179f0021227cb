// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <string_view>

#include "demo/demo_faces.h"

namespace marvkao::demo {

namespace {

struct DemoName {
    int id;
    std::string_view cp949;  // the name's bytes in code page 949
};

// Ids 1 ... 47 cover both named face files of the demo game (47 and 31 faces). Names 8, 24 and
// 45 use the extended Hangul of Microsoft's code page 949, whose trail bytes fall in the ASCII
// letter range ('R', 'c', 'd').
constexpr DemoName kDemoNames[] = {
    {1, "\xBE\xC6\xB8\xB0"},                   // 아린
    {2, "\xB9\xD9\xB6\xF7"},                   // 바람
    {3, "\xB0\xA1\xB6\xF7"},                   // 가람
    {4, "\xC7\xCF\xB4\xC3"},                   // 하늘
    {5, "Marv"},                               //
    {6, "\xB5\xB5\xC0\xB1"},                   // 도윤
    {7, "\xBC\xAD\xBF\xAC"},                   // 서연
    {8, "\xC6\x52\xB5\xB9\xC0\xCC"},           // 힣돌이
    {9, "Kael"},                               //
    {10, "\xB7\xE7\xB3\xAA"},                  // 루나
    {11, "\xC3\xB6\xBC\xF6"},                  // 철수
    {12, "\xBF\xB5\xC8\xF1"},                  // 영희
    {13, "\xB9\xCE\xC1\xD8"},                  // 민준
    {14, "\xC1\xF6\xBF\xEC"},                  // 지우
    {15, "Orin"},                              //
    {16, "\xC7\xD1\xBA\xB0"},                  // 한별
    {17, "\xC0\xBA\xBA\xF1"},                  // 은비
    {18, "\xC5\xC2\xBE\xE7"},                  // 태양
    {19, "\xB4\xDE\xB7\xA1"},                  // 달래
    {20, "Brom"},                              //
    {21, "\xB9\xAB\xBF\xB5"},                  // 무영
    {22, "\xBC\xB3\xC8\xAD"},                  // 설화
    {23, "\xC3\xBB\xC7\xB3"},                  // 청풍
    {24, "\x8C\x63\xB9\xE6\xB0\xA2\xC7\xCF"},  // 똠방각하
    {25, "Iris"},                              //
    {26, "\xB0\xCB\xC0\xBA\xB8\xC5"},          // 검은매
    {27, "\xB9\xE9\xC8\xA3"},                  // 백호
    {28, "\xC3\xBB\xB7\xE6"},                  // 청룡
    {29, "\xC1\xD6\xC0\xDB"},                  // 주작
    {30, "Guard_2"},                           //
    {31, "\xC7\xF6\xB9\xAB"},                  // 현무
    {32, "\xBC\xD6"},                          // 솔
    {33, "\xBA\xBD\xBA\xF1"},                  // 봄비
    {34, "\xBF\xA9\xB8\xA7"},                  // 여름
    {35, "Sera"},                              //
    {36, "\xB0\xA1\xC0\xBB"},                  // 가을
    {37, "\xB0\xDC\xBF\xEF"},                  // 겨울
    {38, "\xBA\xB0\xC7\xCF"},                  // 별하
    {39, "Nox"},                               //
    {40, "\xB9\xCC\xB8\xA3"},                  // 미르
    {41, "\xB4\xA9\xB8\xAE"},                  // 누리
    {42, "\xBB\xF5\xB7\xD2"},                  // 새롬
    {43, "Dain"},                              //
    {44, "\xBA\xB8\xB6\xF3"},                  // 보라
    {45, "\xC1\x64\xC0\xDA"},                  // 햏자
    {46, "\xB3\xEB\xC0\xBB"},                  // 노을
    {47, "Zed"},                               //
};

}  // namespace

std::string BuildDemoNamesText() {
    std::string text;
    for (const DemoName& entry : kDemoNames) {
        text.append(entry.cp949);
        text.append("=");
        text.append(std::to_string(entry.id));
        text.append("\r\n");
    }
    return text;
}

}  // namespace marvkao::demo

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>marvkao</name>
    <message numerus="yes">
        <source>%n pixel(s) approximated to the nearest face colour</source>
        <translation>
            <numerusform>%n pixel approximated to the nearest face colour</numerusform>
            <numerusform>%n pixels approximated to the nearest face colour</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pixel(s) had values above 7 and were written as colour 0</source>
        <translation>
            <numerusform>%n pixel had a value above 7 and was written as colour 0</numerusform>
            <numerusform>%n pixels had values above 7 and were written as colour 0</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pixel(s) differ</source>
        <translation>
            <numerusform>%n pixel differs</numerusform>
            <numerusform>%n pixels differ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>exported %n face(s) to %1</source>
        <translation>
            <numerusform>exported %n face to %1</numerusform>
            <numerusform>exported %n faces to %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>packed %n face(s) into %1</source>
        <translation>
            <numerusform>packed %n face into %1</numerusform>
            <numerusform>packed %n faces into %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>wrote %n face(s), %1 %2, %3 skipped</source>
        <translation>
            <numerusform>wrote %n face, %1 %2, %3 skipped</numerusform>
            <numerusform>wrote %n faces, %1 %2, %3 skipped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>there is no face %1 in %2: it holds %n face(s)</source>
        <translation>
            <numerusform>there is no face %1 in %2: it holds %n face</numerusform>
            <numerusform>there is no face %1 in %2: it holds %n faces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n face(s)</source>
        <translation>
            <numerusform>%1 holds %n face</numerusform>
            <numerusform>%1 holds %n faces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>wrote %n face(s) of %1 back from %2</source>
        <translation>
            <numerusform>wrote %n face of %1 back from %2</numerusform>
            <numerusform>wrote %n faces of %1 back from %2</numerusform>
        </translation>
    </message>
</context>
</TS>

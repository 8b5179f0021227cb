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
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-FileCopyrightText: 2026 The Sparkfall developers -->
<!-- SPDX-License-Identifier: MIT -->
<!DOCTYPE TS>
<!-- A small catalog for the tests of the generator's reading of catalogs:
     finished, unfinished and obsolete entries, a text of the same words in
     another context, and Japanese words to draw with the Japanese font. -->
<TS version="2.1" language="ja_JP">
<context>
    <name>StartWindow</name>
    <message>
        <source>Start</source>
        <translation>Not for the pictures</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <location filename="../../tools/WindowPictures.cpp" line="1"/>
        <source>Start</source>
        <translation>スタート</translation>
    </message>
    <message>
        <source>Learn to Play</source>
        <comment>a button</comment>
        <translation>遊び方</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished">Unfinished</translation>
    </message>
    <message>
        <source>Frantic</source>
        <translation type="obsolete">Obsolete</translation>
    </message>
    <message>
        <source>Marathon</source>
        <translation type="vanished">Vanished</translation>
    </message>
    <message>
        <source>Relaxed</source>
        <translation></translation>
    </message>
    <message>
        <source>Select a game mode</source>
        <translation>ゲームモードを選択</translation>
    </message>
    <message>
        <source>The pieces change places and you score points!</source>
        <translation>ピースが入れ替わり、得点が入ります！</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja">
<context>
    <name>zunoria::DailyFivePlay</name>
    <message>
        <source>%1日連続</source>
        <translation>%1-day streak</translation>
    </message>
    <message>
        <source>%1 今日の5問 %2-%3-%4</source>
        <translation>%1 Today&apos;s five %2-%3-%4</translation>
    </message>
    <message>
        <source>練習</source>
        <translation>practice</translation>
    </message>
    <message>
        <source>%1/%2 %3 %4</source>
        <translation>%1/%2 %3 %4</translation>
    </message>
    <message>
        <source>未解答</source>
        <translation>unsolved</translation>
    </message>
    <message>
        <source>全問正解 合計 %1</source>
        <translation>All solved, total %1</translation>
    </message>
    <message>
        <source>%1問中 %2問正解 合計 %3</source>
        <translation>%2 of %1 solved, total %3</translation>
    </message>
</context>
<context>
    <name>zunoria::HowToPlay</name>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>zunoria::OwnQuestionDialog</name>
    <message>
        <source>0～9の数字を４個入力してください（同じ数字も使えます）</source>
        <translation>Type four digits from 0 to 9 (repeats allowed)</translation>
    </message>
</context>
<context>
    <name>zunoria::PlayModes</name>
    <message>
        <source>結果をコピー</source>
        <translation>Copy result</translation>
    </message>
</context>
</TS>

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
<context>
    <name>zunoria::QuestionMapWindow</name>
    <message>
        <source>問題一覧の集計</source>
        <translation>Totals of the question list</translation>
    </message>
    <message>
        <source>読み込み中</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>凡例: %1</source>
        <translation>Legend: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1（%2問）</source>
        <translation>%1 (%2 questions)</translation>
    </message>
    <message>
        <source>解いた問題 %1/%2&#x3000;全解答 %3/%2&#x3000;見つけた解答 %4/%5</source>
        <translation>Solved %1/%2   Every answer %3/%2   Answers found %4/%5</translation>
    </message>
</context>
<context>
    <name>zunoria::QuestionTile</name>
    <message>
        <source>答えなし</source>
        <translation>No answer</translation>
    </message>
    <message>
        <source>未出題</source>
        <translation>Not dealt yet</translation>
    </message>
    <message>
        <source>出題済み</source>
        <translation>Dealt</translation>
    </message>
    <message>
        <source>解いた</source>
        <translation>Solved</translation>
    </message>
    <message>
        <source>全解答</source>
        <translation>Every answer found</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>見つけた解答 %1/%2</source>
        <translation>answers found %1/%2</translation>
    </message>
    <message>
        <source>✓全解答</source>
        <translation>✓ all</translation>
    </message>
</context>
</TS>

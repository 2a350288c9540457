<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja">
<context>
    <name>ExampleAnswer</name>
    <message>
        <source>この問題は割り切れる計算だけでは10にできません</source>
        <translation>This question cannot make 10 with divisions that come out even</translation>
    </message>
    <message>
        <source>全部で %1 通り</source>
        <translation>%1 ways in all</translation>
    </message>
    <message>
        <source>ほかに %1 通り</source>
        <translation>%1 more ways</translation>
    </message>
    <message>
        <source>見つけた解答 %1/%2</source>
        <translation>Answers found %1/%2</translation>
    </message>
    <message>
        <source>答えのない問題です</source>
        <translation>This question has no answer</translation>
    </message>
    <message>
        <source>難しさ %1</source>
        <translation>Level %1</translation>
    </message>
</context>
<context>
    <name>GameSpeech</name>
    <message>
        <source>問題 %1</source>
        <translation>Question %1</translation>
    </message>
    <message>
        <source>メニュー</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>%1。%2</source>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>次の４個の数字を「+-*/( )」を使って10にしてください</source>
        <translation>Make 10 from these four digits with + - * / ( )</translation>
    </message>
    <message>
        <source>ﾀｲﾑｱﾀｯｸ開始</source>
        <translation>Start time attack</translation>
    </message>
    <message>
        <source>ﾀｲﾑｱﾀｯｸ時の最大正解数</source>
        <translation>Time attack best</translation>
    </message>
    <message>
        <source>成績</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>ヒント</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>解答例</source>
        <translation>Example answers</translation>
    </message>
    <message>
        <source>次の問題</source>
        <translation>Next question</translation>
    </message>
    <message>
        <source>今日の5問</source>
        <translation>Today&apos;s five</translation>
    </message>
    <message>
        <source>今日の5問の結果</source>
        <translation>Today&apos;s five result</translation>
    </message>
    <message>
        <source>出題</source>
        <translation>Questions dealt</translation>
    </message>
    <message>
        <source>問題を入力</source>
        <translation>Enter a question</translation>
    </message>
    <message>
        <source>表示の大きさ</source>
        <translation>Display size</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>How to play</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>正解</source>
        <translation>Correct</translation>
    </message>
    <message>
        <source>不正解:%1</source>
        <translation>Wrong: %1</translation>
    </message>
    <message>
        <source>使用した数字が誤っています</source>
        <translation>Use the question&apos;s four digits</translation>
    </message>
    <message>
        <source>左右のカッコの数が合っていません</source>
        <translation>The parentheses do not pair up</translation>
    </message>
    <message>
        <source>演算式が誤っています</source>
        <translation>That is not a valid expression</translation>
    </message>
    <message>
        <source>商に余りが出ます</source>
        <translation>A division leaves a remainder</translation>
    </message>
    <message>
        <source>答えなし</source>
        <translation>No answer</translation>
    </message>
    <message>
        <source>数字以外の文字が入っています。0～9の数字を４個入力してください。</source>
        <translation>There is a character that is not a digit. Type four digits from 0 to 9.</translation>
    </message>
    <message>
        <source>数字以外の文字「%1」が入っています。0～9の数字を４個入力してください。</source>
        <translation>“%1” is not a digit. Type four digits from 0 to 9.</translation>
    </message>
    <message>
        <source>0～9の数字を４個入力してください</source>
        <translation>Type four digits from 0 to 9</translation>
    </message>
    <message>
        <source>数字が足りません（%1個）。0～9の数字を４個入力してください。</source>
        <translation>Too few digits (%1). Type four digits from 0 to 9.</translation>
    </message>
    <message>
        <source>数字が多すぎます（%1個）。0～9の数字を４個入力してください。</source>
        <translation>Too many digits (%1). Type four digits from 0 to 9.</translation>
    </message>
    <message>
        <source>%1 = %2。</source>
        <translation>%1 = %2. </translation>
    </message>
    <message>
        <source>まず %1 を計算してみましょう</source>
        <translation>First, try working out %1</translation>
    </message>
    <message>
        <source>つぎに %1 を計算してみましょう</source>
        <translation>Next, try working out %1</translation>
    </message>
    <message>
        <source>答えのひとつ: %1</source>
        <translation>One answer: %1</translation>
    </message>
    <message>
        <source>%1問正解しました</source>
        <translation>%1 solved</translation>
    </message>
    <message>
        <source>記録ファイルに書き込めないため、新しいゲームは記録していません（これまでの記録は表示します）。</source>
        <translation>The records file cannot be written, so new games are not recorded (the records so far are shown).</translation>
    </message>
    <message>
        <source>ほかの Zunoria が記録ファイルを使っています。空きしだい記録します。</source>
        <translation>Another Zunoria is using the records file. Games will be recorded as soon as it is free.</translation>
    </message>
    <message>
        <source>記録を置くフォルダがありません</source>
        <translation>there is no folder to keep them in</translation>
    </message>
    <message>
        <source>記録ファイルを開けません</source>
        <translation>the records file cannot be opened</translation>
    </message>
    <message>
        <source>記録ファイルに書き込めません</source>
        <translation>the records file cannot be written</translation>
    </message>
    <message>
        <source>ほかの Zunoria が記録ファイルを使っています</source>
        <translation>another Zunoria is using the records file</translation>
    </message>
    <message>
        <source>ディスクがいっぱいです</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>新しい版の Zunoria が作った記録ファイルです（版 %1）</source>
        <translation>the records file is from a newer Zunoria (version %1)</translation>
    </message>
    <message>
        <source>どの版の Zunoria のものでもない記録ファイルです（版 %1）</source>
        <translation>the records file is from no version of Zunoria (version %1)</translation>
    </message>
    <message>
        <source>記録ファイルが壊れています</source>
        <translation>the records file is damaged</translation>
    </message>
    <message>
        <source>記録ファイルでエラーが起きました</source>
        <translation>the records file failed</translation>
    </message>
    <message>
        <source>記録を保存できません（%1）。</source>
        <translation>Records cannot be kept (%1).</translation>
    </message>
</context>
<context>
    <name>HintBox</name>
    <message>
        <source>ヒント %1/%2</source>
        <translation>Hint %1/%2</translation>
    </message>
</context>
<context>
    <name>KeyFace</name>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>MenuKeys</name>
    <message>
        <source>右クリックかF10キーでメニューが開きます</source>
        <translation>Right-click or press F10 for the menu</translation>
    </message>
</context>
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
    <message>
        <source>%1秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>読み込み中</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>%1/%2 %3 %4秒</source>
        <translation>%1/%2 %3 %4 s</translation>
    </message>
    <message>
        <source>今日の5問 %1-%2-%3</source>
        <translation>Today&apos;s five %1-%2-%3</translation>
    </message>
    <message>
        <source>ヒント %1回</source>
        <translation>hints: %1</translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1問中 %2問正解</source>
        <translation>%2 of %1 solved</translation>
    </message>
    <message>
        <source>練習です（今日の結果は変わりません）</source>
        <translation>Practice (today&apos;s result stays as it was)</translation>
    </message>
</context>
<context>
    <name>zunoria::DealMenu</name>
    <message>
        <source>答えのない問題を出さない</source>
        <translation>Leave out questions without an answer</translation>
    </message>
    <message>
        <source>すべて</source>
        <translation>All</translation>
    </message>
</context>
<context>
    <name>zunoria::Form1</name>
    <message>
        <source>解答</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>チェック</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>次&gt;</source>
        <translation>Next&gt;</translation>
    </message>
    <message>
        <source>問題</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>タイムアタック</source>
        <translation>Time attack</translation>
    </message>
    <message>
        <source>F2キーで問題をもう一度読み上げます</source>
        <translation>Press F2 to hear the question again</translation>
    </message>
    <message>
        <source>メニューは右クリックか F10</source>
        <translation>Menu: right-click or F10</translation>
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
    <name>zunoria::MenuWindow</name>
    <message>
        <source>タイムアタックは１回の起動につき１回です。もう一度するにはゲームを起動し直してください</source>
        <translation>One time attack per run of the game. Start the game again for another.</translation>
    </message>
</context>
<context>
    <name>zunoria::OwnQuestionDialog</name>
    <message>
        <source>0～9の数字を４個入力してください（同じ数字も使えます）</source>
        <translation>Type four digits from 0 to 9 (repeats allowed)</translation>
    </message>
    <message>
        <source>問題の数字</source>
        <translation>Question&apos;s digits</translation>
    </message>
    <message>
        <source>入力の誤り</source>
        <translation>Input error</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>zunoria::PlayModes</name>
    <message>
        <source>結果をコピー</source>
        <translation>Copy result</translation>
    </message>
    <message>
        <source>OKを押すと、いま遊んでいる今日の5問は終わります</source>
        <translation>OK ends the today&apos;s five you are playing</translation>
    </message>
    <message>
        <source>OKを押すと、「もう一度」の残りの問題は出なくなります</source>
        <translation>OK drops the rest of “Play again”</translation>
    </message>
</context>
<context>
    <name>zunoria::PlaySession</name>
    <message>
        <source>もう一度 %1/%2</source>
        <translation>Again %1/%2</translation>
    </message>
    <message>
        <source>おわり %1/%2問正解</source>
        <translation>Done %1/%2 solved</translation>
    </message>
    <message>
        <source>もう一度 おわり %1問中 %2問正解</source>
        <translation>Play again done: %2 of %1 solved</translation>
    </message>
    <message>
        <source>練習</source>
        <translation>practice</translation>
    </message>
    <message>
        <source>%1問目は未解答</source>
        <translation>question %1 unsolved</translation>
    </message>
    <message>
        <source>正解の前に押すと、この問題は解けなかったものとして次に進みます</source>
        <translation>Pressed before a correct answer, this question counts as not solved and the next comes</translation>
    </message>
    <message>
        <source>正解の前に押すと、この問題は未解答のまま次の問題に進みます</source>
        <translation>Pressed before a correct answer, this question is left unsolved and the next comes</translation>
    </message>
    <message>
        <source>読み込み中…</source>
        <translation>Loading…</translation>
    </message>
</context>
<context>
    <name>zunoria::SizeMenu</name>
    <message>
        <source>（画面に収まりません）</source>
        <translation> (does not fit the screen)</translation>
    </message>
</context>
</TS>

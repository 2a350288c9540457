<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja">
<context>
    <name>ChartsLoader</name>
    <message>
        <source>%1 が見つかりません</source>
        <translation>%1 was not found</translation>
    </message>
</context>
<context>
    <name>ChartsModule</name>
    <message>
        <source>日付ごとのタイムアタック</source>
        <translation>Time attacks by day</translation>
    </message>
    <message>
        <source>まだタイムアタックの記録はありません。</source>
        <translation>No time attack recorded yet.</translation>
    </message>
    <message>
        <source>最高</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>平均</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>正解数</source>
        <translation>Solved</translation>
    </message>
    <message>
        <source>解答の数ごとの解く時間</source>
        <translation>Solving time by number of answers</translation>
    </message>
    <message>
        <source>まだ解いた問題がありません。</source>
        <translation>No question solved yet.</translation>
    </message>
    <message>
        <source>中央値</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>使い方: zunoria [オプション]
Usage: zunoria [OPTION]

4個の数字を + - * / とカッコで組み合わせて 10 を作るパズルゲームです。
A make-ten puzzle: combine four digits with + - * / and parentheses into 10.

  -h, --help     この説明を表示して終了します
                 show this help and exit
      --version  バージョンを表示して終了します
                 show the version and exit

Qt の標準オプション (-platform, -style など) も使えます。
Qt&apos;s standard options (-platform, -style and the like) work as well.
</source>
        <translation>Usage: zunoria [OPTION]

A make-ten puzzle: combine four digits with + - * / and parentheses into 10.

  -h, --help     show this help and exit
      --version  show the version and exit

Qt&apos;s standard options (-platform, -style and the like) work as well.
</translation>
    </message>
    <message>
        <source>詳しくは &apos;zunoria --help&apos; を参照 / Try &apos;zunoria --help&apos; for more information.
</source>
        <translation>Try &apos;zunoria --help&apos; for more information.
</translation>
    </message>
    <message>
        <source>zunoria: 不明なオプションです / unknown option: </source>
        <translation>zunoria: unknown option: </translation>
    </message>
    <message>
        <source>zunoria: 余分な引数です / unexpected argument: </source>
        <translation>zunoria: unexpected argument: </translation>
    </message>
    <message>
        <source>zunoria: 表示のプラグイン「%1」がありません。 / no display platform plugin &quot;%1&quot;
</source>
        <translation>zunoria: no display platform plugin &quot;%1&quot;
</translation>
    </message>
    <message>
        <source>zunoria: 表示のプラグイン「%1」がありません。使えるのは %2 です / no display platform plugin &quot;%1&quot;; the available ones are %2
</source>
        <translation>zunoria: no display platform plugin &quot;%1&quot;; the available ones are %2
</translation>
    </message>
    <message>
        <source>zunoria: ディスプレイがありません (DISPLAY も WAYLAND_DISPLAY もありません)。デスクトップのメニューか、デスクトップ上の端末から起動してください / no display (neither DISPLAY nor WAYLAND_DISPLAY is set): start the game from the desktop&apos;s menu or from a terminal on the desktop
</source>
        <translation>zunoria: no display (neither DISPLAY nor WAYLAND_DISPLAY is set): start the game from the desktop&apos;s menu or from a terminal on the desktop
</translation>
    </message>
    <message>
        <source>zunoria: ディスプレイ %1 に接続できません。デスクトップのメニューか、デスクトップ上の端末から起動してください / cannot connect to the display %1: start the game from the desktop&apos;s menu or from a terminal on the desktop
</source>
        <translation>zunoria: cannot connect to the display %1: start the game from the desktop&apos;s menu or from a terminal on the desktop
</translation>
    </message>
</context>
<context>
    <name>ExampleAnswer</name>
    <message>
        <source>この問題は割り切れる計算だけでは10にできません</source>
        <translation>This question cannot make 10 unless a division leaves a remainder</translation>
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
    <message numerus="yes">
        <source>全部で %n 通り</source>
        <translation>
            <numerusform>%n way in all</numerusform>
            <numerusform>%n ways in all</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>ほかに %n 通り</source>
        <translation>
            <numerusform>%n more way</numerusform>
            <numerusform>%n more ways</numerusform>
        </translation>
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
    <message>
        <source>問題一覧</source>
        <translation>Every question</translation>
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
    <name>SettingsFile</name>
    <message>
        <source>他のユーザーのシンボリックリンク、または他のユーザーのファイルへのリンクなので、設定を読み書きしません / a symbolic link made by another user, or to another user&apos;s file: the settings are neither read nor saved</source>
        <translation>a symbolic link made by another user, or to another user&apos;s file: the settings are neither read nor saved</translation>
    </message>
    <message>
        <source>他のユーザーのフォルダーには設定を保存しません / a folder owned by another user: the settings are not saved</source>
        <translation>a folder owned by another user: the settings are not saved</translation>
    </message>
    <message>
        <source>ファイルが大きすぎるので設定を保存しません / the file would grow too large to be read back: the settings are not saved</source>
        <translation>the file would grow too large to be read back: the settings are not saved</translation>
    </message>
    <message>
        <source>別のゲームが書き込みを終えないので設定を保存できませんでした / another copy of the game did not finish writing: the settings were not saved</source>
        <translation>another copy of the game did not finish writing: the settings were not saved</translation>
    </message>
</context>
<context>
    <name>zunoria::CsvExportJob</name>
    <message>
        <source>%1 は通常のファイルではありません</source>
        <translation>%1 is not a regular file</translation>
    </message>
    <message>
        <source>%1 はほかのユーザーのリンクか、ほかのユーザーのファイルです</source>
        <translation>%1 is another user&apos;s link or another user&apos;s file</translation>
    </message>
    <message>
        <source>フォルダ %1 がありません</source>
        <translation>there is no folder %1</translation>
    </message>
    <message>
        <source>フォルダ %1 に書き込む権限がありません</source>
        <translation>no permission to write in the folder %1</translation>
    </message>
    <message>
        <source>%1 のディスクがいっぱいです</source>
        <translation>the disk of %1 is full</translation>
    </message>
    <message>
        <source>%1 にはこれより大きなファイルを書けません</source>
        <translation>%1 cannot hold a larger file</translation>
    </message>
    <message>
        <source>%1 に書き込めません: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>記録が使えません</source>
        <translation>the records are not available</translation>
    </message>
    <message>
        <source>記録を読む途中でエラーが起きました: %1</source>
        <translation>reading the records failed: %1</translation>
    </message>
    <message>
        <source>%1 に書き出しました。</source>
        <translation>Exported to %1.</translation>
    </message>
    <message>
        <source>書き出しを取り消しました。%1 はそのままです。</source>
        <translation>Export cancelled. %1 is as it was.</translation>
    </message>
    <message>
        <source>書き出せませんでした（%1）。</source>
        <translation>Could not export (%1).</translation>
    </message>
    <message>
        <source>CSVに書き出しています...</source>
        <translation>Exporting to CSV...</translation>
    </message>
    <message>
        <source>取り消し</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>CSVに書き出す</source>
        <translation>Export to CSV</translation>
    </message>
</context>
<context>
    <name>zunoria::DailyFivePlay</name>
    <message>
        <source>%1 今日の5問 %2-%3-%4</source>
        <translation>%1 Today&apos;s five %2-%3-%4</translation>
    </message>
    <message>
        <source>練習</source>
        <translation>trial</translation>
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
        <translation>%1/%2 %3 %4s</translation>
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
    <message numerus="yes">
        <source>%n日連続</source>
        <translation>
            <numerusform>%n day in a row</numerusform>
            <numerusform>%n days in a row</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zunoria::DailyFiveWay</name>
    <message>
        <source>練習</source>
        <translation>practice</translation>
    </message>
    <message>
        <source>%1問目は未解答</source>
        <translation>question %1 unsolved</translation>
    </message>
    <message>
        <source>正解の前に押すと、この問題は未解答のまま次の問題に進みます</source>
        <translation>Before a correct answer, this leaves the question unsolved and goes on to the next one</translation>
    </message>
    <message>
        <source>OKを押すと、いま遊んでいる今日の5問は終わります</source>
        <translation>OK ends the Today&apos;s five you are playing now</translation>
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
    <name>zunoria::GameRecords</name>
    <message>
        <source>タイムアタックの結果 正解 %1問</source>
        <translation>Time attack result: %1 solved</translation>
    </message>
</context>
<context>
    <name>zunoria::HowToPlay</name>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>how_to_play.md</source>
        <comment>the file of the guide in this language</comment>
        <translation>how_to_play_en.md</translation>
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
</context>
<context>
    <name>zunoria::PlaySession</name>
    <message>
        <source>読み込み中…</source>
        <translation>Loading…</translation>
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
        <source>解いた問題 %1/%2&#x3000;全解答 %3/%2&#x3000;見つけた解答 %4/%5</source>
        <translation>Solved %1/%2   Every answer %3/%2   Answers found %4/%5</translation>
    </message>
    <message numerus="yes">
        <source>%1（%n問）</source>
        <translation>
            <numerusform>%1 (%n question)</numerusform>
            <numerusform>%1 (%n questions)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zunoria::QuestionTile</name>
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
<context>
    <name>zunoria::ReplayPlay</name>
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
        <source>正解の前に押すと、この問題は解けなかったものとして次に進みます</source>
        <translation>Before a correct answer, this counts the question as not solved and goes on to the next one</translation>
    </message>
    <message>
        <source>OKを押すと、「もう一度」の残りの問題は出なくなります</source>
        <translation>OK drops the rest of “Play again”</translation>
    </message>
</context>
<context>
    <name>zunoria::ReviewWindow</name>
    <message>
        <source>未解答</source>
        <translation>unsolved</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source> 簡単な解答 </source>
        <translation> simplest answer </translation>
    </message>
    <message>
        <source>振り返り</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>問題の一覧</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>問題</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>難しさ</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>解答</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>簡単な解答</source>
        <translation>Simplest answer</translation>
    </message>
    <message>
        <source>この回の問題の記録はありません</source>
        <translation>No questions recorded for this attack</translation>
    </message>
    <message>
        <source>%1問中 %2問正解、未解答 %3問</source>
        <translation>%2 of %1 solved, %3 unsolved</translation>
    </message>
    <message>
        <source>もう一度</source>
        <translation>Play again</translation>
    </message>
    <message>
        <source>未解答の問題を順にもう一度解きます</source>
        <translation>Plays the unsolved questions again in turn</translation>
    </message>
    <message>
        <source>%1秒</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>zunoria::SizeMenu</name>
    <message>
        <source>（画面に収まりません）</source>
        <translation> (does not fit the screen)</translation>
    </message>
</context>
<context>
    <name>zunoria::StatisticsWindow</name>
    <message>
        <source>読み込み中</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>%1秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1問（%2）</source>
        <translation>%1 solved (%2)</translation>
    </message>
    <message>
        <source>壊れていた記録ファイルを %1 として残し、新しく記録しています。</source>
        <translation>The damaged records file was kept as %1; a new one records from now on.</translation>
    </message>
    <message>
        <source>解いた問題: %1問（出題 %2問）</source>
        <translation>Questions solved: %1 (dealt %2)</translation>
    </message>
    <message>
        <source>解く時間: 平均 %1、中央値 %2</source>
        <translation>Solving time: mean %1, median %2</translation>
    </message>
    <message>
        <source>解く時間: まだ解いた問題がありません</source>
        <translation>Solving time: no question solved yet</translation>
    </message>
    <message>
        <source>ヒント: %1回、解答例: %2回</source>
        <translation>Hints: %1, example answers: %2</translation>
    </message>
    <message>
        <source>タイムアタック: %1回</source>
        <translation>Time attacks: %1</translation>
    </message>
    <message>
        <source>最高記録: </source>
        <translation>Best: </translation>
    </message>
    <message>
        <source>最高記録: まだありません</source>
        <translation>Best: none yet</translation>
    </message>
    <message>
        <source>今日の最高: </source>
        <translation>Today&apos;s best: </translation>
    </message>
    <message>
        <source>今日の最高: 今日はまだタイムアタックをしていません</source>
        <translation>Today&apos;s best: no time attack played today</translation>
    </message>
    <message>
        <source>%1位</source>
        <translation>#%1</translation>
    </message>
    <message>
        <source>%1問</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>順位</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>正解数</source>
        <translation>Solved</translation>
    </message>
    <message>
        <source>日時</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>まだタイムアタックの記録はありません。</source>
        <translation>No time attack recorded yet.</translation>
    </message>
    <message>
        <source>日付ごとのタイムアタック: %1。</source>
        <translation>Time attacks by day: %1.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>まだ解いた問題がありません。</source>
        <translation>No question solved yet.</translation>
    </message>
    <message>
        <source>解答の数ごとの解く時間: %1。</source>
        <translation>Solving time by number of answers: %1.</translation>
    </message>
    <message>
        <source>CSVに書き出す...</source>
        <translation>Export to CSV...</translation>
    </message>
    <message>
        <source>成績</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>成績の数字</source>
        <translation>Statistics figures</translation>
    </message>
    <message>
        <source>概要</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>グラフを表示できません（グラフの部品を読み込めませんでした: %1）。</source>
        <translation>The charts cannot be shown (their module could not be loaded: %1).</translation>
    </message>
    <message>
        <source>日付ごとのタイムアタック</source>
        <translation>Time attacks by day</translation>
    </message>
    <message>
        <source>解答の数ごとの解く時間</source>
        <translation>Solving time by number of answers</translation>
    </message>
    <message>
        <source>グラフ</source>
        <translation>Charts</translation>
    </message>
    <message>
        <source>上位10回</source>
        <translation>Top 10</translation>
    </message>
    <message>
        <source>すべての回</source>
        <translation>Every attack</translation>
    </message>
    <message>
        <source>振り返り</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>解答をすべて見つけた問題</source>
        <translation>Questions with every answer found</translation>
    </message>
    <message>
        <source>解答をすべて見つけた問題はまだありません。</source>
        <translation>No question has had every answer found yet.</translation>
    </message>
    <message>
        <source>全解答を見つけた問題</source>
        <translation>Every answer found</translation>
    </message>
    <message>
        <source>%1 のタイムアタック 正解 %2</source>
        <translation>Time attack of %1: %2 solved</translation>
    </message>
    <message>
        <source>CSVに書き出す</source>
        <translation>Export to CSV</translation>
    </message>
    <message>
        <source>%1 に書き出しています...</source>
        <translation>Exporting to %1...</translation>
    </message>
    <message numerus="yes">
        <source>今日の5問: %n日連続</source>
        <translation>
            <numerusform>Today&apos;s five: %n day in a row</numerusform>
            <numerusform>Today&apos;s five: %n days in a row</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 最高 %2問 平均 %3問（%n回）</source>
        <translation>
            <numerusform>%1 best %2 mean %3 (%n attack)</numerusform>
            <numerusform>%1 best %2 mean %3 (%n attacks)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n通りの問題 平均 %1 中央値 %2（%3問）</source>
        <translation>
            <numerusform>questions with %n answer, %3 solved: mean %1, median %2</numerusform>
            <numerusform>questions with %n answers, %3 solved: mean %1, median %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 %n通り</source>
        <translation>
            <numerusform>%1 %2 %n answer</numerusform>
            <numerusform>%1 %2 %n answers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>読めない記録 %n 件を飛ばしました</source>
        <translation>
            <numerusform>%n unreadable record skipped</numerusform>
            <numerusform>%n unreadable records skipped</numerusform>
        </translation>
    </message>
</context>
</TS>

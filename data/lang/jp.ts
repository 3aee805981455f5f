<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutTavloDialog</name>
    <message>
        <source>About Quillfern Tavloplan</source>
        <translation>Quillfern Tavloplan のバージョン情報</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>バージョン:</translation>
    </message>
    <message>
        <source>Release Date: </source>
        <translation>リリース日: </translation>
    </message>
    <message>
        <source>Product Home:</source>
        <translation>製品ホームページ:</translation>
    </message>
    <message>
        <source>Support Email:</source>
        <translation>サポート メール:</translation>
    </message>
    <message>
        <source>For more information, please visit:</source>
        <translation>詳しくは次のサイトをご覧ください:</translation>
    </message>
    <message>
        <source>Copyright © 2021-%1 Quillfern. All rights reserved.</source>
        <translation>Copyright © 2021-%1 Quillfern. All rights reserved.</translation>
    </message>
</context>
<context>
    <name>Baseline</name>
    <message>
        <source>Complete project</source>
        <translation>プロジェクト全体</translation>
    </message>
    <message>
        <source>Selected task</source>
        <translation>選択したタスク</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>範囲:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Baseline</source>
        <translation>基準計画</translation>
    </message>
    <message>
        <source> (Last saved </source>
        <translation> (最終保存 </translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
</context>
<context>
    <name>ColorDialog</name>
    <message>
        <source>Pick Screen Color</source>
        <translation>画面の色を取得</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ColumnCustomizeDialog</name>
    <message>
        <source>Manage Column</source>
        <translation>列の管理</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>ユーザー設定</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>すべて選択解除</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ColumnMapDialog</name>
    <message>
        <source>Predecessors</source>
        <translation>先行タスク</translation>
    </message>
    <message>
        <source>From Quillfern Tavloplan:</source>
        <translation>Quillfern Tavloplan から:</translation>
    </message>
    <message>
        <source>From %1:</source>
        <translation>%1 から:</translation>
    </message>
    <message>
        <source>Map to %1:</source>
        <translation>%1 へのマップ:</translation>
    </message>
    <message>
        <source>Map to Quillfern Tavloplan:</source>
        <translation>Quillfern Tavloplan へのマップ:</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>マップの変更</translation>
    </message>
    <message>
        <source>Already exists in this map.&lt;br&gt; Are you sure you want to modify it?</source>
        <translation>このマップには既に存在します。&lt;br&gt; 変更してもよろしいですか?</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Must map at least ID, Task, Start, Finish columns!</source>
        <translation>少なくとも ID、タスク、開始日、終了日の列をマップする必要があります。</translation>
    </message>
</context>
<context>
    <name>DayTimeDelegate</name>
    <message>
        <source>Quillfern Tavloplan</source>
        <translation>Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Time intervals overlap, please change the range.</source>
        <translation>時間帯が重なっています。範囲を変更してください。</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
</context>
<context>
    <name>DockTitleBar</name>
    <message>
        <source>Show Pannel</source>
        <translation>パネルを表示</translation>
    </message>
    <message>
        <source>Hide Pannel</source>
        <translation>パネルを非表示</translation>
    </message>
</context>
<context>
    <name>DurationText</name>
    <message>
        <source>&quot;%1&quot; is not a duration. Type a number, such as 3.</source>
        <translation>&quot;%1&quot; は期間ではありません。3 のように数値を入力してください。</translation>
    </message>
    <message>
        <source>A duration cannot be negative.</source>
        <translation>期間に負の値は指定できません。</translation>
    </message>
    <message>
        <source>A duration can be at most %1 %2.</source>
        <translation>期間は最大 %1 %2 です。</translation>
    </message>
</context>
<context>
    <name>ExcelDialog</name>
    <message>
        <source>Quillfern Tavloplan Map Excel</source>
        <translation>Quillfern Tavloplan を Excel にマップ</translation>
    </message>
    <message>
        <source>Excel Map Quillfern Tavloplan</source>
        <translation>Excel を Quillfern Tavloplan にマップ</translation>
    </message>
    <message>
        <source>excel</source>
        <translation>Excel</translation>
    </message>
</context>
<context>
    <name>ExceptionDelegate</name>
    <message>
        <source>Quillfern Tavloplan</source>
        <translation>Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Date intervals overlap, please change the range.</source>
        <translation>日付の範囲が重なっています。範囲を変更してください。</translation>
    </message>
</context>
<context>
    <name>ExternalOpener</name>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>ファイル「%1」は存在しません。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a program and will not be run. Open the folder that holds it?</source>
        <translation>「%1」はプログラムのため実行しません。このファイルがあるフォルダーを開きますか?</translation>
    </message>
    <message>
        <source>The address is not valid.</source>
        <translation>アドレスが正しくありません。</translation>
    </message>
    <message>
        <source>Addresses of the kind &quot;%1&quot; are not opened.</source>
        <translation>「%1」形式のアドレスは開きません。</translation>
    </message>
    <message>
        <source>No program on this computer could open &quot;%1&quot;.</source>
        <translation>このコンピューターには「%1」を開けるプログラムがありません。</translation>
    </message>
</context>
<context>
    <name>FileRecoveryDialog</name>
    <message>
        <source>File recovery</source>
        <translation>ファイルの回復</translation>
    </message>
    <message>
        <source>Quillfern Tavloplan terminated abnormally. The following files have been recovered.</source>
        <translation>Quillfern Tavloplan が異常終了しました。次のファイルが回復されました。</translation>
    </message>
    <message>
        <source>&lt;p&gt;Quillfern Tavloplan has automatically recovered the following files. Save the ones you wish to keep.&lt;/p&gt;                                &lt;p&gt;Available files:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Quillfern Tavloplan は次のファイルを自動的に回復しました。残したいファイルを保存してください。&lt;/p&gt;                                &lt;p&gt;利用できるファイル:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>選択なし</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Delete Recovery Files</source>
        <translation>回復ファイルの削除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>このファイルを削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the files?</source>
        <translation>すべてのファイルを削除してもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>Quillfern Tavloplan XML Files (*.tlpx)</source>
        <translation>Quillfern Tavloplan XML ファイル (*.tlpx)</translation>
    </message>
    <message>
        <source>Adobe PDF(*.pdf)</source>
        <translation>Adobe PDF(*.pdf)</translation>
    </message>
    <message>
        <source>PDF Format(*.pdf)</source>
        <translation>PDF 形式(*.pdf)</translation>
    </message>
    <message>
        <source>Excel Format(*.xlsx)</source>
        <translation>Excel 形式(*.xlsx)</translation>
    </message>
    <message>
        <source>Excel Format(*.xls)</source>
        <translation>Excel 形式(*.xls)</translation>
    </message>
    <message>
        <source>Microsoft Project XML Files (*.xml)</source>
        <translation>Microsoft Project XML ファイル (*.xml)</translation>
    </message>
    <message>
        <source>Microsoft Project(*.mpp)</source>
        <translation>Microsoft Project(*.mpp)</translation>
    </message>
    <message>
        <source>Word Format(*.docx)</source>
        <translation>Word 形式(*.docx)</translation>
    </message>
</context>
<context>
    <name>FindReplaceDialog</name>
    <message>
        <source>Find &amp; Replace</source>
        <translation>検索と置換</translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation>置換後の文字列:</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>大文字と小文字を区別する</translation>
    </message>
    <message>
        <source>Whole words only</source>
        <translation>完全に一致する単語だけを検索する</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>前を検索</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>次を検索</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置換</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>すべて置換</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>検索する文字列:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>列:</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>すべての列</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Set Reminders</source>
        <translation>アラームの設定</translation>
    </message>
    <message>
        <source>Make sure the front task is complete.</source>
        <translation>先行タスクが完了していることを確認してください。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>We&apos;re finished searching the page.</source>
        <translation>ページの検索が終了しました。</translation>
    </message>
    <message>
        <source>Could not find what you are looking for!</source>
        <translation>検索対象が見つかりませんでした。</translation>
    </message>
    <message>
        <source>Can&apos;t find what you want to replace!</source>
        <translation>置換する文字列が見つかりません。</translation>
    </message>
</context>
<context>
    <name>GalleryItemColor</name>
    <message>
        <source>Dark Red</source>
        <translation>濃い赤</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation>薄い緑</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>薄い青</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>濃い青</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫</translation>
    </message>
</context>
<context>
    <name>GanttGraphicsView</name>
    <message>
        <source>Show Today Line</source>
        <translation>今日の線を表示</translation>
    </message>
    <message>
        <source>Roll To Today</source>
        <translation>今日へスクロール</translation>
    </message>
    <message>
        <source>Roll To Selected</source>
        <translation>選択したタスクへスクロール</translation>
    </message>
    <message>
        <source>Cancel Split</source>
        <translation>分割の取り消し</translation>
    </message>
    <message>
        <source>Tavloplan</source>
        <translation>Tavloplan</translation>
    </message>
    <message>
        <source>Make sure the front task is complete.</source>
        <translation>先行タスクが完了していることを確認してください。</translation>
    </message>
    <message>
        <source>Task: </source>
        <translation>タスク: </translation>
    </message>
    <message>
        <source>Finish: </source>
        <translation>終了: </translation>
    </message>
    <message>
        <source>Task:</source>
        <translation>タスク:</translation>
    </message>
    <message>
        <source>Split Duration:</source>
        <translation>分割期間:</translation>
    </message>
    <message>
        <source>The Total Duration:</source>
        <translation>合計期間:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>進捗状況:</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>優先度:</translation>
    </message>
    <message>
        <source>Resources:</source>
        <translation>リソース:</translation>
    </message>
    <message>
        <source>Percentage Complete:</source>
        <translation>達成率:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>期間:</translation>
    </message>
    <message>
        <source>Finish:</source>
        <translation>終了:</translation>
    </message>
</context>
<context>
    <name>GanttOptionWidget</name>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>四半期</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>週</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Working Hours</source>
        <translation>稼働時間</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Nonworking</source>
        <translation>非稼働</translation>
    </message>
    <message>
        <source>Please select an exception day you have set from the following list first.</source>
        <translation>先に、次の一覧から設定済みの例外日を選択してください。</translation>
    </message>
    <message>
        <source>Describe</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>From</source>
        <translation>開始時刻</translation>
    </message>
    <message>
        <source>To</source>
        <translation>終了時刻</translation>
    </message>
    <message>
        <source>Day working time table:</source>
        <translation>日ごとの稼働時間表:</translation>
    </message>
    <message>
        <source>Exception day table:</source>
        <translation>例外日の表:</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>Report Title Color:</source>
        <translation>レポート タイトルの色:</translation>
    </message>
    <message>
        <source>Auto Progress:</source>
        <translation>自動進捗:</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>日付の形式:</translation>
    </message>
    <message>
        <source>Major Unit:</source>
        <translation>主単位:</translation>
    </message>
    <message>
        <source>Minor Unit:</source>
        <translation>副単位:</translation>
    </message>
    <message>
        <source>Show Specific Time</source>
        <translation>時刻も表示する</translation>
    </message>
    <message>
        <source>The progress is automatically set to the current time, causing the progress you set to be invalid and cannot be saved. &lt;br/&gt;Are you sure to do this?</source>
        <translation>進捗状況は現在の時刻に合わせて自動的に設定されるため、設定した進捗状況は無効になり、保存されません。&lt;br/&gt;実行してもよろしいですか?</translation>
    </message>
    <message>
        <source>Progress is not automatically set, you can set the progress value according to the project progress. &lt;br/&gt;Are you sure to do this?</source>
        <translation>進捗状況は自動的に設定されなくなります。プロジェクトの進み具合に合わせて進捗状況の値を設定できます。&lt;br/&gt;実行してもよろしいですか?</translation>
    </message>
    <message>
        <source>Tavloplan</source>
        <translation>Tavloplan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Quillfern Tavloplan</source>
        <translation>Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Please keep at least one working day and one working time period.</source>
        <translation>少なくとも 1 つの稼働日と 1 つの稼働時間帯を残してください。</translation>
    </message>
</context>
<context>
    <name>GraphicsPage</name>
    <message>
        <source>Export to Graphics</source>
        <translation>画像にエクスポート</translation>
    </message>
    <message>
        <source>Save to the graphics file to make this document available from any computer as image.  BMP, JPEG, PNG, GIF.</source>
        <translation>画像ファイルに保存して、このドキュメントをどのコンピューターでも画像として表示できるようにします。BMP、JPEG、PNG、GIF。</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Format...</source>
        <translation>形式...</translation>
    </message>
    <message>
        <source>Save to the graphics file to mutiple page tiff file.</source>
        <translation>複数ページの TIFF ファイルに保存します。</translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>TIFF Image(*.tif)</source>
        <translation>TIFF 画像(*.tif)</translation>
    </message>
    <message>
        <source>PNG Image(*.png);;JPEG Image(*.jpg);;Bitmap Image(*.bmp)</source>
        <translation>PNG 画像(*.png);;JPEG 画像(*.jpg);;ビットマップ画像(*.bmp)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>TIFF pictures cannot be written: the image format plugins are not installed.</source>
        <translation>TIFF 画像を書き込めません: 画像形式のプラグインがインストールされていません。</translation>
    </message>
    <message>
        <source>Export failed! %1 could not be written.</source>
        <translation>エクスポートに失敗しました。%1 を書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>GtTreeView</name>
    <message>
        <source>Hide Column</source>
        <translation>列を非表示</translation>
    </message>
    <message>
        <source>Manage Column</source>
        <translation>列の管理</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>タスクの追加</translation>
    </message>
    <message>
        <source>Insert Task</source>
        <translation>タスクの挿入</translation>
    </message>
    <message>
        <source>Add Sub Task</source>
        <translation>サブタスクの追加</translation>
    </message>
    <message>
        <source>Remove Task</source>
        <translation>タスクの削除</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>アウトデント</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>インデント</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>すべて展開</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>すべて折りたたむ</translation>
    </message>
    <message>
        <source>Roll To Selected</source>
        <translation>選択したタスクへスクロール</translation>
    </message>
    <message>
        <source>Milestone</source>
        <translation>マイルストーン</translation>
    </message>
    <message>
        <source>Insert Hyperlink</source>
        <translation>ハイパーリンクの挿入</translation>
    </message>
    <message>
        <source>Edit Resources</source>
        <translation>リソースの編集</translation>
    </message>
    <message>
        <source>Tavloplan</source>
        <translation>Tavloplan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Duplicate task name! &lt;br/&gt;Do you want to continue using duplicate task name?</source>
        <translation>タスク名が重複しています。&lt;br/&gt;重複したタスク名を使い続けますか?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Make sure the front task is complete.</source>
        <translation>先行タスクが完了していることを確認してください。</translation>
    </message>
</context>
<context>
    <name>HyperLinkPage</name>
    <message>
        <source>Hyperlink</source>
        <translation>ハイパーリンク</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>アドレス:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Task:</source>
        <translation>タスク:</translation>
    </message>
    <message>
        <source>Relative Path</source>
        <translation>相対パス</translation>
    </message>
    <message>
        <source>Absolute Path</source>
        <translation>絶対パス</translation>
    </message>
    <message>
        <source>Path Save:</source>
        <translation>パスの保存方法:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>説明:</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Current Document</source>
        <translation>このドキュメント</translation>
    </message>
    <message>
        <source>File or application</source>
        <translation>ファイルまたはアプリケーション</translation>
    </message>
    <message>
        <source>Internet address</source>
        <translation>インターネット アドレス</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>ディレクトリを開く</translation>
    </message>
    <message>
        <source>Hyperlink File</source>
        <translation>ハイパーリンク ファイル</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>The %1 no task</source>
        <translation>ハイパーリンク &quot;%1&quot; にタスクがありません</translation>
    </message>
    <message>
        <source>The %1 address is empty</source>
        <translation>ハイパーリンク &quot;%1&quot; のアドレスが空です</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ImportMpp</name>
    <message>
        <source>The converter for Microsoft Project (.mpp) files is not installed.</source>
        <translation>Microsoft Project (.mpp) ファイルの変換ツールがインストールされていません。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be found.</source>
        <translation>ファイル &quot;%1&quot; が見つかりませんでした。</translation>
    </message>
    <message>
        <source>The temporary folder could not be used.</source>
        <translation>一時フォルダーを使用できませんでした。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be converted.</source>
        <translation>ファイル &quot;%1&quot; を変換できませんでした。</translation>
    </message>
    <message>
        <source>The converted file of &quot;%1&quot; could not be read.</source>
        <translation>&quot;%1&quot; を変換したファイルを読み込めませんでした。</translation>
    </message>
</context>
<context>
    <name>ItemDelegate</name>
    <message>
        <source>Link</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Link error!</source>
        <translation>リンク エラー</translation>
    </message>
</context>
<context>
    <name>LinkPage</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Lag</source>
        <translation>ラグ</translation>
    </message>
    <message>
        <source>Predecessors</source>
        <translation>先行タスク</translation>
    </message>
    <message>
        <source>Successors</source>
        <translation>後続タスク</translation>
    </message>
    <message>
        <source>No selected task.</source>
        <translation>タスクが選択されていません。</translation>
    </message>
</context>
<context>
    <name>LoadingDialog</name>
    <message>
        <source>Importing the Microsoft Project file...</source>
        <translation>Microsoft Project ファイルをインポートしています...</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Sign In</source>
        <translation>サインイン</translation>
    </message>
    <message>
        <source>Account sign in</source>
        <translation>アカウントのサインイン</translation>
    </message>
    <message>
        <source>Email Account</source>
        <translation>メール アカウント</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>パスワードを保存する</translation>
    </message>
    <message>
        <source>Lost password</source>
        <translation>パスワードを忘れた場合</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>サインアップ</translation>
    </message>
    <message>
        <source>Sign In . . . </source>
        <translation>サインインしています . . . </translation>
    </message>
    <message>
        <source>Account can not be empty.</source>
        <translation>アカウントを入力してください。</translation>
    </message>
    <message>
        <source>Password can not be empty.</source>
        <translation>パスワードを入力してください。</translation>
    </message>
    <message>
        <source>Account or password input error.</source>
        <translation>アカウントまたはパスワードが正しくありません。</translation>
    </message>
    <message>
        <source>Account format error.</source>
        <translation>アカウントの形式が正しくありません。</translation>
    </message>
    <message>
        <source>The network request error.</source>
        <translation>ネットワーク要求のエラーです。</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>不明なエラーです。</translation>
    </message>
    <message>
        <source>Please enter the previous account number.</source>
        <translation>以前のアカウント番号を入力してください。</translation>
    </message>
    <message>
        <source>Sending email...</source>
        <translation>メールを送信しています...</translation>
    </message>
    <message>
        <source>Sent email failed.</source>
        <translation>メールを送信できませんでした。</translation>
    </message>
    <message>
        <source>Sent email successfully.</source>
        <translation>メールを送信しました。</translation>
    </message>
    <message>
        <source>Sign in timed out.</source>
        <translation>サインインがタイムアウトしました。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quillfern Tavloplan</source>
        <translation>Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>ファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>Welcome to Quillfern Tavloplan</source>
        <translation>Quillfern Tavloplan へようこそ</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Browse local file</source>
        <translation>ローカル ファイルを参照</translation>
    </message>
    <message>
        <source>Recent Folders</source>
        <translation>最近使ったフォルダー</translation>
    </message>
    <message>
        <source>No recent folders yet. The folders of the projects you open and save are listed here.</source>
        <translation>最近使ったフォルダーはまだありません。開いたり保存したりしたプロジェクトのフォルダーがここに表示されます。</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>Click here to see everything&lt;br /&gt;you can do with your document&lt;br /&gt;                                  including saving, printing or&lt;br /&gt;sharing it with others</source>
        <translation>ここをクリックすると、ドキュメントで&lt;br /&gt;できることがすべて表示されます&lt;br /&gt;                                  保存、印刷、&lt;br /&gt;他のユーザーとの共有など</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Close Document</source>
        <translation>ドキュメントを閉じる</translation>
    </message>
    <message>
        <source>No documents</source>
        <translation>ドキュメントがありません</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Office</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>一覧の先頭に固定</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近使ったファイル</translation>
    </message>
    <message>
        <source>Local Document</source>
        <translation>ローカル ドキュメント</translation>
    </message>
    <message>
        <source>No recent projects yet. Open one from Local Document, or start one with New.</source>
        <translation>最近使ったプロジェクトはまだありません。[ローカル ドキュメント] から開くか、[新規] で作成してください。</translation>
    </message>
    <message>
        <source>This document doesn&apos;t exist.</source>
        <translation>このドキュメントは存在しません。</translation>
    </message>
    <message>
        <source>This file has format error.</source>
        <translation>このファイルの形式に誤りがあります。</translation>
    </message>
    <message>
        <source>Quillfern Tavloplan File</source>
        <translation>Quillfern Tavloplan ファイル</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>ファイルのインポート</translation>
    </message>
    <message>
        <source>Import Microsoft Project</source>
        <translation>Microsoft Project のインポート</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Microsoft Project File</source>
        <translation>Microsoft Project ファイル</translation>
    </message>
    <message>
        <source>Import Project &lt;br /&gt;Convert Project file into tavlo file then open it.</source>
        <translation>プロジェクトのインポート &lt;br /&gt;Project ファイルを Tavlo ファイルに変換して開きます。</translation>
    </message>
    <message>
        <source>Importing the Microsoft Project file</source>
        <translation>Microsoft Project ファイルをインポートしています</translation>
    </message>
    <message>
        <source>too large for the memory available</source>
        <translation>使用できるメモリに対して大きすぎます</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Undo levels:</source>
        <translation>元に戻す操作の回数:</translation>
    </message>
    <message>
        <source>Recently used file list:</source>
        <translation>最近使ったファイルの一覧:</translation>
    </message>
    <message>
        <source>entries</source>
        <translation>件</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Save auto recover:</source>
        <translation>自動回復用データの保存間隔:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Export a file name to a printed page or PDF</source>
        <translation>印刷ページや PDF にファイル名を出力する</translation>
    </message>
    <message>
        <source>Move the task and don&apos;t change the delay time</source>
        <translation>タスクを移動しても遅延時間を変更しない</translation>
    </message>
    <message>
        <source>Keep the time interval between linked tasks unchanged</source>
        <translation>リンクされたタスク間の間隔を維持する</translation>
    </message>
    <message>
        <source>Default date format:</source>
        <translation>既定の日付形式:</translation>
    </message>
    <message>
        <source>Default currency unit:</source>
        <translation>既定の通貨単位:</translation>
    </message>
    <message>
        <source>Change software language:</source>
        <translation>ソフトウェアの言語の変更:</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新しいプロジェクト</translation>
    </message>
    <message>
        <source>Create from an Excel workbook</source>
        <translation>Excel ブックから作成</translation>
    </message>
    <message>
        <source>Preparation of annual Report</source>
        <translation>年次報告書の作成</translation>
    </message>
    <message>
        <source>Create a budget</source>
        <translation>予算の作成</translation>
    </message>
    <message>
        <source>Simple project plan</source>
        <translation>簡単なプロジェクト計画</translation>
    </message>
    <message>
        <source>Marketing activity plan</source>
        <translation>マーケティング活動計画</translation>
    </message>
    <message>
        <source>Merger acquisition evaluation</source>
        <translation>合併・買収の評価</translation>
    </message>
    <message>
        <source>Customer service</source>
        <translation>カスタマー サービス</translation>
    </message>
    <message>
        <source>SOX consistency and technology</source>
        <translation>SOX 法対応とテクノロジー</translation>
    </message>
    <message>
        <source>Classic Template</source>
        <translation>クラシック テンプレート</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>Tavloplan</source>
        <translation>Tavloplan</translation>
    </message>
    <message>
        <source>Do you want to save %1?</source>
        <translation>%1 を保存しますか?</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>保存しない</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Recently Used Colors</source>
        <translation>最近使用した色</translation>
    </message>
    <message>
        <source>Standard Colors</source>
        <translation>標準の色</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>塗りつぶしの色</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>フォントの色</translation>
    </message>
    <message>
        <source>No Colors</source>
        <translation>色なし</translation>
    </message>
    <message>
        <source>More Colors</source>
        <translation>その他の色</translation>
    </message>
    <message>
        <source>Set Reminders</source>
        <translation>アラームの設定</translation>
    </message>
    <message>
        <source>Make sure the front task is complete.</source>
        <translation>先行タスクが完了していることを確認してください。</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>タスク</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>Export Quillfern Tavloplan</source>
        <translation>Quillfern Tavloplan のエクスポート</translation>
    </message>
    <message>
        <source>Export failed! %1 could not be written.</source>
        <translation>エクスポートに失敗しました。%1 を書き込めませんでした。</translation>
    </message>
    <message>
        <source>Customize Watermark...</source>
        <translation>ユーザー設定の透かし...</translation>
    </message>
    <message>
        <source>Remove Watermark...</source>
        <translation>透かしの削除...</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>アクセス許可がありません</translation>
    </message>
    <message>
        <source>name too long</source>
        <translation>名前が長すぎます</translation>
    </message>
    <message>
        <source>a loop of links</source>
        <translation>リンクがループしています</translation>
    </message>
    <message>
        <source>name not valid UTF-8</source>
        <translation>名前が有効な UTF-8 ではありません</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>unknown type</source>
        <translation>不明な種類です</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>大きすぎます</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>破損しています</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>ユーザー設定</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>...ほか %1 件</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Plus font size.</source>
        <translation>フォント サイズを大きくします。</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Minus font size.</source>
        <translation>フォント サイズを小さくします。</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>取り消し線</translation>
    </message>
    <message>
        <source>Draw a line through the middle of the selected text.</source>
        <translation>選択した文字列の中央に線を引きます。</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Make the selected text bold.</source>
        <translation>選択した文字列を太字にします。</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Italicize the selected text.</source>
        <translation>選択した文字列を斜体にします。</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下線</translation>
    </message>
    <message>
        <source>Underline the selected text.</source>
        <translation>選択した文字列に下線を引きます。</translation>
    </message>
    <message>
        <source>Hex = {%1}</source>
        <translation>16 進数 = {%1}</translation>
    </message>
    <message>
        <source>Default theme</source>
        <translation>既定のテーマ</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>チュートリアル</translation>
    </message>
    <message>
        <source>Review the online video tutorial.</source>
        <translation>オンライン ビデオ チュートリアルを見ます。</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Frequently Asked Questions.</source>
        <translation>よく寄せられる質問です。</translation>
    </message>
    <message>
        <source>Shortcut Key</source>
        <translation>ショートカット キー</translation>
    </message>
    <message>
        <source>Shortcut Key Assist.</source>
        <translation>ショートカット キーの一覧です。</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>お問い合わせ</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>ホームページ</translation>
    </message>
    <message>
        <source>Visit Quillfern Tavloplan home page to learn more information.</source>
        <translation>Quillfern Tavloplan のホームページで詳しい情報をご覧ください。</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>お問い合わせ</translation>
    </message>
    <message>
        <source>Contact Quillfern Tavloplan support team to get more help via email.</source>
        <translation>Quillfern Tavloplan サポート チームにメールでお問い合わせください。</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright.</source>
        <translation>プログラムの情報、バージョン番号、著作権を表示します。</translation>
    </message>
    <message>
        <source>Gantt</source>
        <translation>ガント</translation>
    </message>
    <message>
        <source>Gantt Chart</source>
        <translation>ガント チャート</translation>
    </message>
    <message>
        <source>Resource Status</source>
        <translation>リソースの状況</translation>
    </message>
    <message>
        <source>Working Calendar</source>
        <translation>稼働日カレンダー</translation>
    </message>
    <message>
        <source>Switch to Gantt Chart.&lt;br/&gt;&lt;br/&gt;Click the arrow to select a different view.</source>
        <translation>ガント チャートに切り替えます。&lt;br/&gt;&lt;br/&gt;矢印をクリックすると別のビューを選択できます。</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>クリップボード</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the clipboard.</source>
        <translation>選択範囲を切り取ってクリップボードに置きます。</translation>
    </message>
    <message>
        <source>Patse</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Insert clipboard contents.</source>
        <translation>クリップボードの内容を挿入します。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy the selection and put in on the clipboard.</source>
        <translation>選択範囲をコピーしてクリップボードに置きます。</translation>
    </message>
    <message>
        <source>Form Brush</source>
        <translation>書式のコピー/貼り付け</translation>
    </message>
    <message>
        <source>Copy the selected content format and apply it to another.</source>
        <translation>選択した内容の書式をコピーして別の内容に適用します。</translation>
    </message>
    <message>
        <source>Format Font</source>
        <translation>フォントの書式</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>タスクの追加</translation>
    </message>
    <message>
        <source>(Shift+Enter)Add a new task at the end.</source>
        <translation>(Shift+Enter)末尾に新しいタスクを追加します。</translation>
    </message>
    <message>
        <source>Add Sub Task</source>
        <translation>サブタスクの追加</translation>
    </message>
    <message>
        <source>(Ctrl + Enter)Add a new sub task below the selected task, one level lower than the selected task.</source>
        <translation>(Ctrl + Enter)選択したタスクの下に、1 つ下のレベルの新しいサブタスクを追加します。</translation>
    </message>
    <message>
        <source>Take a snapshot of the schedule that contains information about tasks, resources, and assignments.&lt;br/&gt;&lt;br/&gt;Compare multiple baselines to see trends in your project.</source>
        <translation>タスク、リソース、割り当ての情報を含むスケジュールのスナップショットを取ります。&lt;br/&gt;&lt;br/&gt;複数の基準計画を比較して、プロジェクトの傾向を確認できます。</translation>
    </message>
    <message>
        <source>Set Baseline</source>
        <translation>基準計画の設定</translation>
    </message>
    <message>
        <source>Remove baseline</source>
        <translation>基準計画の削除</translation>
    </message>
    <message>
        <source>Delete the previously set baseline.</source>
        <translation>以前に設定した基準計画を削除します。</translation>
    </message>
    <message>
        <source>Milestone</source>
        <translation>マイルストーン</translation>
    </message>
    <message>
        <source>The milestone task is used to mark events in the project with a duration of zero.</source>
        <translation>マイルストーン タスクは、プロジェクト内のイベントを示すためのもので、期間は 0 です。</translation>
    </message>
    <message>
        <source>Periodicity Task</source>
        <translation>定期タスク</translation>
    </message>
    <message>
        <source>Insert tasks that occur periodically during project implementation.&lt;br/&gt;&lt;br/&gt;For example, you could define weekly status meetings as repetitive tasks</source>
        <translation>プロジェクトの実施中に定期的に発生するタスクを挿入します。&lt;br/&gt;&lt;br/&gt;たとえば、毎週の進捗会議を定期タスクとして定義できます</translation>
    </message>
    <message>
        <source>Insert Hyperlink</source>
        <translation>ハイパーリンクの挿入</translation>
    </message>
    <message>
        <source>Insert a link to a task for quick access to webpage, file or folder. &lt;br /&gt;                                      &lt;br /&gt; Hyperlink can also take you to a certain topic.</source>
        <translation>タスクにリンクを挿入して、Web ページ、ファイル、フォルダーにすばやくアクセスできるようにします。&lt;br /&gt;                                      &lt;br /&gt; ハイパーリンクで特定のトピックに移動することもできます。</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進捗状況</translation>
    </message>
    <message>
        <source>Outdent Task</source>
        <translation>タスクのアウトデント</translation>
    </message>
    <message>
        <source>(Ctrl + Left)Outdent task, which may become a summary task.</source>
        <translation>(Ctrl + Left)タスクをアウトデントします。サマリー タスクになる場合があります。</translation>
    </message>
    <message>
        <source>Indent Task</source>
        <translation>タスクのインデント</translation>
    </message>
    <message>
        <source>(Ctrl + Right)Indent task, this task becomes a subtask of the previous task.</source>
        <translation>(Ctrl + Right)タスクをインデントし、直前のタスクのサブタスクにします。</translation>
    </message>
    <message>
        <source>Split Task</source>
        <translation>タスクの分割</translation>
    </message>
    <message>
        <source>If you need to complete a task on a different date, you can split the task.&lt;br/&gt;&lt;br/&gt;Click split tasks, and then click the task bar chart that you want to split.You can then drag the split section to the new date.</source>
        <translation>タスクを別の日に行う必要がある場合は、タスクを分割できます。&lt;br/&gt;&lt;br/&gt;[タスクの分割] をクリックしてから、分割するタスクのバーをクリックします。その後、分割した部分を新しい日付にドラッグできます。</translation>
    </message>
    <message>
        <source>Select at least two tasks to link.</source>
        <translation>リンクするタスクを 2 つ以上選択してください。</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>リンク解除</translation>
    </message>
    <message>
        <source>Unlink select tasks.</source>
        <translation>選択したタスクのリンクを解除します。</translation>
    </message>
    <message>
        <source>Insert Task</source>
        <translation>タスクの挿入</translation>
    </message>
    <message>
        <source>Remove Task</source>
        <translation>タスクの削除</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>選択したタスクへ</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>作業時間</translation>
    </message>
    <message>
        <source>Working Hours</source>
        <translation>稼働時間</translation>
    </message>
    <message>
        <source>Change working hours, add exception day, time format, etc.</source>
        <translation>稼働時間の変更、例外日の追加、時刻の形式の設定などを行います。</translation>
    </message>
    <message>
        <source>Scroll to task</source>
        <translation>タスクへスクロール</translation>
    </message>
    <message>
        <source>Move to the area on the view containing the task bar for the selected item.</source>
        <translation>選択した項目のタスク バーがある領域にビューを移動します。</translation>
    </message>
    <message>
        <source>Edit Resources</source>
        <translation>リソースの編集</translation>
    </message>
    <message>
        <source>Can add resources or set resource information. &lt;br /&gt;                                      &lt;br /&gt; Resources can be anyone, or materials, costs, equipment, companies, etc. used to complete tasks.</source>
        <translation>リソースを追加したり、リソース情報を設定したりできます。&lt;br /&gt;                                      &lt;br /&gt; リソースには、タスクを完了するために使う人、資材、コスト、設備、会社などを指定できます。</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF にエクスポート</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Find and replace the text in the document.</source>
        <translation>ドキュメント内の文字列を検索して置換します。</translation>
    </message>
    <message>
        <source>Spelling Check</source>
        <translation>スペル チェック</translation>
    </message>
    <message>
        <source>Check the spelling of text. &lt;br /&gt;</source>
        <translation>文字列のスペルをチェックします。&lt;br /&gt;</translation>
    </message>
    <message>
        <source>These links closed a loop and were removed:</source>
        <translation>次のリンクはループになっていたため削除されました:</translation>
    </message>
    <message>
        <source>These tasks could not be placed after their predecessors: they would pass %1, the last date a task can take, and are held there:</source>
        <translation>次のタスクは先行タスクの後に配置できませんでした。タスクに使える最後の日付 %1 を超えてしまうため、その日付に留めています:</translation>
    </message>
    <message>
        <source>Portrait Orientation</source>
        <translation>縦</translation>
    </message>
    <message>
        <source>Landscape Orientation</source>
        <translation>横</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>部数:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>More Print Setup...</source>
        <translation>その他の印刷設定...</translation>
    </message>
    <message>
        <source>Print your document.</source>
        <translation>ドキュメントを印刷します。</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>Get your printer ready.</source>
        <translation>プリンターの準備をします。</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>プリンターなし</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>使用不可</translation>
    </message>
    <message>
        <source>Printer Properties</source>
        <translation>プリンターのプロパティ</translation>
    </message>
    <message>
        <source>Print to File</source>
        <translation>ファイルへ出力</translation>
    </message>
    <message>
        <source>Print to a PDF file instead of a printer.</source>
        <translation>プリンターではなく PDF ファイルに印刷します。</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Printing paper size.</source>
        <translation>印刷する用紙のサイズです。</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>用紙</translation>
    </message>
    <message>
        <source>8.5 in x 11 in </source>
        <translation>8.5 in x 11 in </translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>印刷の向き</translation>
    </message>
    <message>
        <source>Print property</source>
        <translation>印刷のプロパティ</translation>
    </message>
    <message>
        <source>No printer available.</source>
        <translation>使用できるプリンターがありません。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>印刷設定</translation>
    </message>
    <message>
        <source>Single page fits in the view.</source>
        <translation>1 ページ全体をビューに合わせます。</translation>
    </message>
    <message>
        <source>The whole page matches the view.</source>
        <translation>ページ全体をビューに合わせます。</translation>
    </message>
    <message>
        <source>Page fits in view</source>
        <translation>ページをビューに合わせる</translation>
    </message>
    <message>
        <source>Page matches width of the view</source>
        <translation>ページをビューの幅に合わせる</translation>
    </message>
    <message>
        <source>No document!</source>
        <translation>ドキュメントがありません。</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;Print Files (*.prn);;All Files (*.*)</source>
        <translation>PDF ファイル (*.pdf);;印刷ファイル (*.prn);;すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>Nothing was printed: the chosen pages %1 to %2 lie past the last page of this print, page %3.</source>
        <translation>何も印刷されませんでした: 選択した %1 ページから %2 ページは、この印刷の最終ページ (%3 ページ) より後にあります。</translation>
    </message>
    <message>
        <source>The print could not be written to %1.</source>
        <translation>印刷データを %1 に書き込めませんでした。</translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation>プレビュー...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Print All Pages</source>
        <translation>すべてのページを印刷</translation>
    </message>
    <message>
        <source>Print the entire document</source>
        <translation>ドキュメント全体を印刷します</translation>
    </message>
    <message>
        <source>Print Current Page</source>
        <translation>現在のページを印刷</translation>
    </message>
    <message>
        <source>Only print the preview page</source>
        <translation>プレビュー中のページだけを印刷します</translation>
    </message>
    <message>
        <source>Print Custom Range</source>
        <translation>ユーザー指定の範囲</translation>
    </message>
    <message>
        <source>Enter specific pages to print</source>
        <translation>印刷するページを指定します</translation>
    </message>
    <message>
        <source>Collated</source>
        <translation>部単位で印刷</translation>
    </message>
    <message>
        <source>Uncollated</source>
        <translation>ページ単位で印刷</translation>
    </message>
    <message>
        <source>Print the page you want.</source>
        <translation>必要なページを印刷します。</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>開始:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>The previous page</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>The next page</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <source>The automatic recovery copy could not be saved.</source>
        <translation>自動回復用のコピーを保存できませんでした。</translation>
    </message>
    <message>
        <source>The settings and the recent file lists could not be saved.</source>
        <translation>設定と最近使ったファイルの一覧を保存できませんでした。</translation>
    </message>
    <message>
        <source>The recovered file is in use by another Quillfern Tavloplan window.</source>
        <translation>回復したファイルは別の Quillfern Tavloplan ウィンドウで使用中です。</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom out.</source>
        <translation>縮小します。</translation>
    </message>
    <message>
        <source>In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom in.</source>
        <translation>拡大します。</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <translation>自動ズーム</translation>
    </message>
    <message>
        <source>Check auto zoom, uncheck the value of the zoom.</source>
        <translation>オンにすると自動的にズームし、オフにするとズーム値を使います。</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>展開</translation>
    </message>
    <message>
        <source>Expand the selected collapsed task.</source>
        <translation>選択した折りたたまれたタスクを展開します。</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>折りたたみ</translation>
    </message>
    <message>
        <source>Collapse the selected expanded task.</source>
        <translation>選択した展開されたタスクを折りたたみます。</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>すべて展開</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>すべて折りたたむ</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>The display position of the selectable column and the mobile column.</source>
        <translation>表示する列を選び、列の表示位置を移動します。</translation>
    </message>
    <message>
        <source>Customize quick access toolbar.</source>
        <translation>クイック アクセス ツール バーのユーザー設定。</translation>
    </message>
    <message>
        <source>Customize Quick Access Toolbar</source>
        <translation>クイック アクセス ツール バーのユーザー設定</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Redo the previously undone action.</source>
        <translation>元に戻した操作をやり直します。</translation>
    </message>
    <message>
        <source>Create a new document.</source>
        <translation>新しいドキュメントを作成します。</translation>
    </message>
    <message>
        <source>Open an existing document.</source>
        <translation>既存のドキュメントを開きます。</translation>
    </message>
    <message>
        <source>Save the active document.</source>
        <translation>アクティブなドキュメントを保存します。</translation>
    </message>
    <message>
        <source>Print the active document.</source>
        <translation>アクティブなドキュメントを印刷します。</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>Mobile Project</source>
        <translation>プロジェクトの移動</translation>
    </message>
    <message>
        <source>Adjust the start and end dates for all tasks based on the new project start date.</source>
        <translation>新しいプロジェクト開始日に合わせて、すべてのタスクの開始日と終了日を調整します。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has been changed on disk since it was opened. Replace it with this project?</source>
        <translation>ファイル &quot;%1&quot; は開いた後にディスク上で変更されています。このプロジェクトで置き換えますか?</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>リソース</translation>
    </message>
    <message>
        <source>Task Reports</source>
        <translation>タスク レポート</translation>
    </message>
    <message>
        <source>Critical task</source>
        <translation>クリティカル タスク</translation>
    </message>
    <message>
        <source>Delayed tasks</source>
        <translation>遅延タスク</translation>
    </message>
    <message>
        <source>Tasks that is behind schedule</source>
        <translation>予定より遅れているタスク</translation>
    </message>
    <message>
        <source>Milestone report</source>
        <translation>マイルストーン レポート</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>リソース</translation>
    </message>
    <message>
        <source>All resources information of the current project.</source>
        <translation>現在のプロジェクトのすべてのリソース情報です。</translation>
    </message>
    <message>
        <source>Summary of Resource</source>
        <translation>リソースの概要</translation>
    </message>
    <message>
        <source>Overused Resource</source>
        <translation>過剰割り当てのリソース</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>コスト</translation>
    </message>
    <message>
        <source>Control project cost by analyzing cost data and related reports.</source>
        <translation>コスト データと関連レポートを分析して、プロジェクトのコストを管理します。</translation>
    </message>
    <message>
        <source>Task cost overview</source>
        <translation>タスク コストの概要</translation>
    </message>
    <message>
        <source>Task cost overrun</source>
        <translation>タスク コストの超過</translation>
    </message>
    <message>
        <source>Earned value report</source>
        <translation>アーンド バリュー レポート</translation>
    </message>
    <message>
        <source>Crash flow</source>
        <translation>キャッシュ フロー</translation>
    </message>
    <message>
        <source>Resource cost description</source>
        <translation>リソース コストの説明</translation>
    </message>
    <message>
        <source>Underway</source>
        <translation>進行中</translation>
    </message>
    <message>
        <source>Analyze your project schedule.</source>
        <translation>プロジェクトのスケジュールを分析します。</translation>
    </message>
    <message>
        <source>Quick access to your most recent report.</source>
        <translation>最近のレポートにすばやくアクセスします。</translation>
    </message>
    <message>
        <source>Export the project to the desired format.</source>
        <translation>プロジェクトを目的の形式でエクスポートします。</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>Task Information</source>
        <translation>タスク情報</translation>
    </message>
    <message>
        <source>Critical Tasks</source>
        <translation>クリティカル タスク</translation>
    </message>
    <message>
        <source>Tasks that will affect the project finish date and can&apos;t be delayed.</source>
        <translation>プロジェクトの終了日に影響し、遅らせることのできないタスクです。</translation>
    </message>
    <message>
        <source>Delay Tasks</source>
        <translation>遅延タスク</translation>
    </message>
    <message>
        <source>Tasks that have been delayed in comparison with the current date.</source>
        <translation>現在の日付と比べて遅れているタスクです。</translation>
    </message>
    <message>
        <source>Behind Tasks</source>
        <translation>遅れているタスク</translation>
    </message>
    <message>
        <source>Tasks whose finish date exceed their baseline finish date.</source>
        <translation>終了日が基準計画の終了日を過ぎているタスクです。</translation>
    </message>
    <message>
        <source>Top Level Cost</source>
        <translation>最上位のコスト</translation>
    </message>
    <message>
        <source>Cost details of all top-level tasks.</source>
        <translation>すべての最上位タスクのコストの詳細です。</translation>
    </message>
    <message>
        <source>Resource Cost</source>
        <translation>リソース コスト</translation>
    </message>
    <message>
        <source>The cost information of all the resources.</source>
        <translation>すべてのリソースのコスト情報です。</translation>
    </message>
    <message>
        <source>Task Work</source>
        <translation>タスクの作業時間</translation>
    </message>
    <message>
        <source>The total work, actual work and remaining work of all Subtasks.</source>
        <translation>すべてのサブタスクの作業時間、実績作業時間、残存作業時間です。</translation>
    </message>
    <message>
        <source>Resource Work</source>
        <translation>リソースの作業時間</translation>
    </message>
    <message>
        <source>The total work, actual work and remaining work of all work resources.</source>
        <translation>すべての作業リソースの作業時間、実績作業時間、残存作業時間です。</translation>
    </message>
    <message>
        <source>Task Allocation</source>
        <translation>タスクの割り当て</translation>
    </message>
    <message>
        <source>Description of task allocation.</source>
        <translation>タスクの割り当ての説明です。</translation>
    </message>
    <message>
        <source>Outline Level </source>
        <translation>アウトライン レベル </translation>
    </message>
    <message>
        <source>Show all levels</source>
        <translation>すべてのレベルを表示</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>処理</translation>
    </message>
    <message>
        <source>Outline Level</source>
        <translation>アウトライン レベル</translation>
    </message>
    <message>
        <source>Displays tasks to specify the number of levels at the outline level.</source>
        <translation>指定したアウトライン レベルまでのタスクを表示します。</translation>
    </message>
    <message>
        <source>WaterMark</source>
        <translation>透かし</translation>
    </message>
    <message>
        <source>Insert a watermark after the page content.&lt;br/&gt;&lt;br/&gt;                                      This is often used to indicate that a document should receive special treatment, such as confidentiality or special documents.</source>
        <translation>ページの内容の背面に透かしを挿入します。&lt;br/&gt;&lt;br/&gt;                                      透かしは、機密文書や特別な文書など、ドキュメントを特別に扱う必要があることを示すためによく使われます。</translation>
    </message>
    <message>
        <source>File Recovery</source>
        <translation>ファイルの回復</translation>
    </message>
    <message>
        <source>Show the file recovery dialog.</source>
        <translation>ファイルの回復ダイアログを表示します。</translation>
    </message>
    <message>
        <source>Calculating Resource Usage</source>
        <translation>リソースの使用状況を計算しています</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>挿入</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>インデント</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>アウトデント</translation>
    </message>
    <message>
        <source>Mileston</source>
        <translation>マイルストーン</translation>
    </message>
    <message>
        <source>UnLink</source>
        <translation>リンク解除</translation>
    </message>
    <message>
        <source>Column Hide/Show</source>
        <translation>列の表示/非表示</translation>
    </message>
    <message>
        <source>Column Move</source>
        <translation>列の移動</translation>
    </message>
    <message>
        <source>Column Size</source>
        <translation>列の幅</translation>
    </message>
    <message>
        <source>Replace Text</source>
        <translation>文字列の置換</translation>
    </message>
    <message>
        <source>Task Resource</source>
        <translation>タスクのリソース</translation>
    </message>
    <message>
        <source>Document Resource</source>
        <translation>ドキュメントのリソース</translation>
    </message>
    <message>
        <source>Edit Hyperlink</source>
        <translation>ハイパーリンクの編集</translation>
    </message>
    <message>
        <source>Document Change</source>
        <translation>ドキュメントの変更</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>SetBaseLine</source>
        <translation>基準計画の設定</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始日</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>終了日</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>優先度</translation>
    </message>
    <message>
        <source>Hyperlinks</source>
        <translation>ハイパーリンク</translation>
    </message>
    <message>
        <source>Remaining Cost</source>
        <translation>残存コスト</translation>
    </message>
    <message>
        <source>Early Start</source>
        <translation>最早開始日</translation>
    </message>
    <message>
        <source>Early Finish</source>
        <translation>最早終了日</translation>
    </message>
    <message>
        <source>Late Start</source>
        <translation>最遅開始日</translation>
    </message>
    <message>
        <source>Late Finish</source>
        <translation>最遅終了日</translation>
    </message>
    <message>
        <source>Early Slack</source>
        <translation>最早余裕期間</translation>
    </message>
    <message>
        <source>Late Slack</source>
        <translation>最遅余裕期間</translation>
    </message>
    <message>
        <source>Critical Path</source>
        <translation>クリティカル パス</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Baseline Start</source>
        <translation>基準開始日</translation>
    </message>
    <message>
        <source>Baseline Finish</source>
        <translation>基準終了日</translation>
    </message>
    <message>
        <source>Baseline Cost</source>
        <translation>基準コスト</translation>
    </message>
    <message>
        <source>Predecessors</source>
        <translation>先行タスク</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Max Units</source>
        <translation>最大単位数</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Standard Rate</source>
        <translation>標準単価</translation>
    </message>
    <message>
        <source>Overtime Rate</source>
        <translation>超過単価</translation>
    </message>
    <message>
        <source>Cost Per</source>
        <translation>コスト/使用</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>電子メール</translation>
    </message>
    <message>
        <source>OverWork</source>
        <translation>超過作業時間</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>資材</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>設備</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>会社</translation>
    </message>
    <message>
        <source>Actual Work</source>
        <translation>実績作業時間</translation>
    </message>
    <message>
        <source>Actual Cost</source>
        <translation>実績コスト</translation>
    </message>
    <message>
        <source>Remaining Work</source>
        <translation>残存作業時間</translation>
    </message>
    <message>
        <source>Add Up Work</source>
        <translation>累計作業時間</translation>
    </message>
    <message>
        <source>Add Up Cost</source>
        <translation>累計コスト</translation>
    </message>
    <message>
        <source>Overallocation</source>
        <translation>過剰割り当て</translation>
    </message>
    <message>
        <source>ASAP</source>
        <translation>至急</translation>
    </message>
    <message>
        <source>CONFIDENTIAL</source>
        <translation>社外秘</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>DO NOT COPY</source>
        <translation>複製禁止</translation>
    </message>
    <message>
        <source>DRAFT</source>
        <translation>下書き</translation>
    </message>
    <message>
        <source>ORIGINAL</source>
        <translation>原本</translation>
    </message>
    <message>
        <source>Built-In 1</source>
        <translation>組み込み 1</translation>
    </message>
    <message>
        <source>Built-In 2</source>
        <translation>組み込み 2</translation>
    </message>
    <message>
        <source>Built-In 3</source>
        <translation>組み込み 3</translation>
    </message>
    <message>
        <source>Custom Watermark</source>
        <translation>ユーザー設定の透かし</translation>
    </message>
    <message>
        <source>Overwork</source>
        <translation>超過作業時間</translation>
    </message>
    <message>
        <source>Assignments</source>
        <translation>割り当て</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Work</source>
        <comment>the Home group of working hours</comment>
        <translation>作業</translation>
    </message>
    <message>
        <source>in an encoding not read here (UTF-8, UTF-16, UTF-32 and the single-byte Latin ones are)</source>
        <translation>ここでは読み込めないエンコード (読み込めるのは UTF-8、UTF-16、UTF-32 と 1 バイトのラテン系エンコード)</translation>
    </message>
    <message>
        <source>The workbook carries no working time (holidays, working days and hours), and this plan&apos;s differs from the one it was written with. These tasks keep the durations, work and cost the workbook gives them; their finishes follow this plan&apos;s working time:</source>
        <translation>ブックには作業時間 (休日、稼働日、稼働時間) が含まれず、このプランの作業時間は書き出したときのものと異なります。次のタスクはブックにある期間、作業量、コストを保ち、終了はこのプランの作業時間に従います:</translation>
    </message>
    <message>
        <source>Export failed! %1 could not be written: the temporary folder &quot;%2&quot; cannot be used.</source>
        <translation>エクスポートに失敗しました。%1 を書き込めませんでした: 一時フォルダー「%2」を使用できません。</translation>
    </message>
    <message>
        <source>Export failed! %1 could not be written: the temporary folder &quot;%2&quot; does not exist.</source>
        <translation>エクスポートに失敗しました。%1 を書き込めませんでした: 一時フォルダー「%2」が存在しません。</translation>
    </message>
</context>
<context>
    <name>MdiButton</name>
    <message>
        <source>Close document</source>
        <translation>ドキュメントを閉じる</translation>
    </message>
    <message>
        <source>%1...</source>
        <translation>%1...</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>すべて保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>すべてはい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>すべていいえ</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>無視</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>既定値に戻す</translation>
    </message>
</context>
<context>
    <name>OfficeExport</name>
    <message>
        <source>Export failed! %1 could not be written: there was not enough memory to make it. The file that was there is as it was.</source>
        <translation>エクスポートに失敗しました。%1 を書き込めませんでした: 作成するためのメモリが足りませんでした。既存のファイルは元のままです。</translation>
    </message>
</context>
<context>
    <name>OfficePage</name>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Export failed! %1 could not be written.</source>
        <translation>エクスポートに失敗しました。%1 を書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>PdfEtcPage</name>
    <message>
        <source>PDF Vector</source>
        <translation>PDF ベクター</translation>
    </message>
    <message>
        <source>Format (*.pdf)...</source>
        <translation>形式 (*.pdf)...</translation>
    </message>
</context>
<context>
    <name>PrintSetupDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Printer Paper: </source>
        <translation>プリンターの用紙: </translation>
    </message>
    <message>
        <source>Drawing Page: </source>
        <translation>描画ページ: </translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Print Zoom</source>
        <translation>印刷の拡大/縮小</translation>
    </message>
    <message>
        <source>Adjust to</source>
        <translation>拡大/縮小</translation>
    </message>
    <message>
        <source>Fit to</source>
        <translation>次のページ数に合わせる</translation>
    </message>
    <message>
        <source>Sheet(s)</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Toggle Icon</source>
        <translation>アイコンの切り替え</translation>
    </message>
    <message>
        <source>Printer Paper: Letter, 8.5 X 11 in</source>
        <translation>プリンターの用紙: レター、8.5 X 11 in</translation>
    </message>
    <message>
        <source>Drawing Page: Letter, 8.5 X 11 in</source>
        <translation>描画ページ: レター、8.5 X 11 in</translation>
    </message>
</context>
<context>
    <name>PrintZoomView</name>
    <message>
        <source>Drawing Page</source>
        <translation>描画ページ</translation>
    </message>
    <message>
        <source>Print Paper</source>
        <translation>印刷用紙</translation>
    </message>
</context>
<context>
    <name>ProjectPage</name>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>四半期</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>週</translation>
    </message>
    <message>
        <source>Workday</source>
        <translation>稼働日</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>開始日:</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>終了日:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>期間:</translation>
    </message>
    <message>
        <source>Baseline Cost:</source>
        <translation>基準コスト:</translation>
    </message>
    <message>
        <source>Total Cost:</source>
        <translation>総コスト:</translation>
    </message>
    <message>
        <source>Residual Cost:</source>
        <translation>残存コスト:</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>画面の色を取得(&amp;P)</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>TavloProject</source>
        <translation>TavloProject</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>四半期</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>週</translation>
    </message>
    <message>
        <source>Workday</source>
        <translation>稼働日</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>システムの既定</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>特大</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>RefreshWidget</name>
    <message>
        <source>Can not connect!</source>
        <translation>接続できません。</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>RegistDialog</name>
    <message>
        <source>Sign up</source>
        <translation>サインアップ</translation>
    </message>
    <message>
        <source>Account sign up</source>
        <translation>アカウントのサインアップ</translation>
    </message>
    <message>
        <source>Email account</source>
        <translation>メール アカウント</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Password again</source>
        <translation>パスワード (確認)</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>サインアップ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The email has been sent successfully.
Please go to your mailbox to activate immediately.</source>
        <translation>メールを送信しました。
メールボックスを開いて、すぐにアカウントを有効にしてください。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>RemoveBaselineDialog</name>
    <message>
        <source>Remove Baseline</source>
        <translation>基準計画の削除</translation>
    </message>
    <message>
        <source>No baseline is set for the current project.</source>
        <translation>現在のプロジェクトには基準計画が設定されていません。</translation>
    </message>
    <message>
        <source>No baseline is set for the current task.</source>
        <translation>現在のタスクには基準計画が設定されていません。</translation>
    </message>
    <message>
        <source>Unselected task.</source>
        <translation>タスクが選択されていません。</translation>
    </message>
</context>
<context>
    <name>ReportsView</name>
    <message>
        <source>All visible columns of tasks.</source>
        <translation>タスクの表示されているすべての列です。</translation>
    </message>
    <message>
        <source>All resources information of the current project.</source>
        <translation>現在のプロジェクトのすべてのリソース情報です。</translation>
    </message>
    <message>
        <source>Tasks that will affect the project finish date and can&apos;t be delayed.</source>
        <translation>プロジェクトの終了日に影響し、遅らせることのできないタスクです。</translation>
    </message>
    <message>
        <source>Tasks that have been delayed in comparison with the current date.</source>
        <translation>現在の日付と比べて遅れているタスクです。</translation>
    </message>
    <message>
        <source>Tasks whose finish date exceed their baseline finish date.</source>
        <translation>終了日が基準計画の終了日を過ぎているタスクです。</translation>
    </message>
    <message>
        <source>Cost details of all top-level tasks.</source>
        <translation>すべての最上位タスクのコストの詳細です。</translation>
    </message>
    <message>
        <source>The cost information of all the resources.</source>
        <translation>すべてのリソースのコスト情報です。</translation>
    </message>
    <message>
        <source>The total work, actual work and remaining work of all Subtasks.</source>
        <translation>すべてのサブタスクの作業時間、実績作業時間、残存作業時間です。</translation>
    </message>
    <message>
        <source>The total work, actual work and remaining work of all work resources.</source>
        <translation>すべての作業リソースの作業時間、実績作業時間、残存作業時間です。</translation>
    </message>
    <message>
        <source>Description of task allocation.</source>
        <translation>タスクの割り当ての説明です。</translation>
    </message>
    <message>
        <source>Actual Cost</source>
        <translation>実績コスト</translation>
    </message>
    <message>
        <source>Remaining Cost</source>
        <translation>残存コスト</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>コスト</translation>
    </message>
    <message>
        <source>Baseline Cost</source>
        <translation>基準コスト</translation>
    </message>
    <message>
        <source>Cost Variance</source>
        <translation>コストの差異</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>作業時間</translation>
    </message>
    <message>
        <source>Actual Work</source>
        <translation>実績作業時間</translation>
    </message>
    <message>
        <source>Usage Count</source>
        <translation>使用回数</translation>
    </message>
    <message>
        <source>Cost Per</source>
        <translation>コスト/使用</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始日</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>終了日</translation>
    </message>
    <message>
        <source>Remaining Work</source>
        <translation>残存作業時間</translation>
    </message>
</context>
<context>
    <name>ResourceDialog</name>
    <message>
        <source>Resource</source>
        <translation>リソース</translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation>行の追加</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>行の削除</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default currency unit:</source>
        <translation>既定の通貨単位:</translation>
    </message>
    <message>
        <source>resource</source>
        <translation>リソース</translation>
    </message>
    <message>
        <source>Resource name can&apos;t be empty.</source>
        <translation>リソース名を入力してください。</translation>
    </message>
    <message>
        <source>Resource name can&apos;t be repeated.</source>
        <translation>リソース名が重複しています。</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>週</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
</context>
<context>
    <name>ResourceStatusView</name>
    <message>
        <source>Show Today Line</source>
        <translation>今日の線を表示</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Calculating Resource Usage</source>
        <translation>リソースの使用状況を計算しています</translation>
    </message>
</context>
<context>
    <name>ResourceTableView</name>
    <message>
        <source>Hide Column</source>
        <translation>列を非表示</translation>
    </message>
    <message>
        <source>Manage Column</source>
        <translation>列の管理</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>未割り当て</translation>
    </message>
</context>
<context>
    <name>ResourceTableWidget</name>
    <message>
        <source>resource%1</source>
        <translation>リソース%1</translation>
    </message>
</context>
<context>
    <name>Ribbon::RibbonBackstageView</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>RibbonWindow</name>
    <message>
        <source>Minimize the Ribbon</source>
        <translation>リボンを最小化</translation>
    </message>
    <message>
        <source>Show only the tab names on the Ribbon</source>
        <translation>リボンにタブ名だけを表示します</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>アニメーション</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>DPI Aware (new)</source>
        <translation>DPI 対応 (新機能)</translation>
    </message>
    <message>
        <source>Show Below the Ribbon</source>
        <translation>リボンの下に表示</translation>
    </message>
    <message>
        <source>Show Above the Ribbon</source>
        <translation>リボンの上に表示</translation>
    </message>
    <message>
        <source>Common Customization</source>
        <translation>よく使うユーザー設定</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>Save failed. You do not have enough access privileges to create the file.</source>
        <translation>保存に失敗しました。ファイルを作成するためのアクセス権限がありません。</translation>
    </message>
    <message>
        <source>Save failed. The disk or folder is read-only (a read-only file system).</source>
        <translation>保存に失敗しました。ディスクまたはフォルダーが読み取り専用です (読み取り専用のファイル システム)。</translation>
    </message>
    <message>
        <source>Save failed. There is not enough free space on the disk.</source>
        <translation>保存に失敗しました。ディスクの空き領域が足りません。</translation>
    </message>
    <message>
        <source>Save failed. The file would be larger than the disk or the system allows.</source>
        <translation>保存に失敗しました。ファイルがディスクまたはシステムで許可されるサイズを超えます。</translation>
    </message>
    <message>
        <source>Save failed. The folder &quot;%1&quot; does not exist.</source>
        <translation>保存に失敗しました。フォルダー &quot;%1&quot; が存在しません。</translation>
    </message>
    <message>
        <source>Save failed. A folder of the same name is in the way.</source>
        <translation>保存に失敗しました。同じ名前のフォルダーがあります。</translation>
    </message>
    <message>
        <source>Save failed. The file name is longer than the system allows.</source>
        <translation>保存に失敗しました。ファイル名がシステムで許可される長さを超えています。</translation>
    </message>
    <message>
        <source>Save failed. The file could not be written.</source>
        <translation>保存に失敗しました。ファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>Save failed. The project is too large to be saved as one package: its tasks take %1, and a package holds at most %2.</source>
        <translation>保存に失敗しました。プロジェクトが大きすぎて 1 つのパッケージとして保存できません: タスクが %1 を占めますが、パッケージに入るのは最大 %2 です。</translation>
    </message>
    <message>
        <source>Save failed. A text in the project (a task&apos;s notes, say) is longer than a file may hold: at most %1.</source>
        <translation>保存に失敗しました。プロジェクト内の文字列 (タスクのメモなど) がファイルに格納できる長さを超えています: 最大 %1 です。</translation>
    </message>
    <message>
        <source>Save failed. There was not enough memory to write the file. Nothing was written, and the file that was there is as it was.</source>
        <translation>保存に失敗しました。ファイルを書き込むためのメモリが足りませんでした。何も書き込まれず、既存のファイルは元のままです。</translation>
    </message>
    <message>
        <source>Save failed. The outline is %1 levels deep, and Microsoft Project XML is written for at most %2 levels. Outdent the deepest tasks, or save the project as a Tavloplan package (.tlpx).</source>
        <translation>保存に失敗しました。アウトラインの深さが %1 レベルありますが、Microsoft Project XML には最大 %2 レベルまでしか書き込めません。最も深いタスクをアウトデントするか、プロジェクトを Tavloplan パッケージ (.tlpx) として保存してください。</translation>
    </message>
</context>
<context>
    <name>SetBaselineDialog</name>
    <message>
        <source>Set Baseline</source>
        <translation>基準計画の設定</translation>
    </message>
    <message>
        <source>The baseline has been set at %1.&lt;br/&gt; Are you sure you want to overwrite the data in this baseline?</source>
        <translation>基準計画は %1 に設定されています。&lt;br/&gt; この基準計画のデータを上書きしてもよろしいですか?</translation>
    </message>
    <message>
        <source>Quillfern Tavloplan</source>
        <translation>Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Unselected task.</source>
        <translation>タスクが選択されていません。</translation>
    </message>
</context>
<context>
    <name>ShapeWidget</name>
    <message>
        <source>More Colors</source>
        <translation>その他の色</translation>
    </message>
    <message>
        <source>Hatch:</source>
        <translation>パターン:</translation>
    </message>
    <message>
        <source>Foreground:</source>
        <translation>前景色:</translation>
    </message>
    <message>
        <source>Critical Path</source>
        <translation>クリティカル パス</translation>
    </message>
    <message>
        <source>Display Delay Tasks</source>
        <translation>遅延タスクを表示</translation>
    </message>
    <message>
        <source>Shade/Tint:</source>
        <translation>濃淡:</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>透明度:</translation>
    </message>
</context>
<context>
    <name>SpellCheckWidget</name>
    <message>
        <source>Spelling Check</source>
        <translation>スペル チェック</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>承諾</translation>
    </message>
    <message>
        <source>Ignore once</source>
        <translation>1 回だけ無視</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>無視</translation>
    </message>
    <message>
        <source>Add to dictionary</source>
        <translation>辞書に追加</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>The dictionary %1 is missing.</source>
        <translation>辞書 %1 がありません。</translation>
    </message>
    <message>
        <source>The words added to the dictionary could not be saved.</source>
        <translation>辞書に追加した単語を保存できませんでした。</translation>
    </message>
    <message>
        <source>Finished, nothing suspicious found.</source>
        <translation>終了しました。疑わしい箇所は見つかりませんでした。</translation>
    </message>
    <message>
        <source>Not in dictionary: </source>
        <translation>辞書にない単語: </translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>終了しました。</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Version: </source>
        <translation>バージョン: </translation>
    </message>
    <message>
        <source>Copyright %1 Quillfern. All rights reserved.</source>
        <translation>Copyright %1 Quillfern. All rights reserved.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Quillfern Tavloplan</source>
        <translation>Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Tavloplan is running already but does not answer. Close the running Tavloplan, or end it if it hangs, and start again.</source>
        <translation>Tavloplan は既に実行されていますが、応答がありません。実行中の Tavloplan を閉じるか、応答しない場合は終了してから、もう一度起動してください。</translation>
    </message>
</context>
<context>
    <name>StylePage</name>
    <message>
        <source>Text</source>
        <translation>文字列</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
</context>
<context>
    <name>TLDocument</name>
    <message>
        <source>too large: it holds a value, text or tag longer than %1 (a picture&apos;s data %2), or a tag of more than %3 attributes, the most the program reads</source>
        <translation>大きすぎます: %1 を超える値、文字列またはタグ (画像のデータは %2)、または %3 個を超える属性を持つタグがあり、プログラムが読み込める上限を超えています</translation>
    </message>
    <message>
        <source>too deep: its elements nest more than %1 levels deep, the most the program reads</source>
        <translation>階層が深すぎます: 要素が %1 階層を超えて入れ子になっており、プログラムが読み込める上限を超えています</translation>
    </message>
    <message>
        <source>too large: it is larger than %1, the most a Microsoft Project XML file may be</source>
        <translation>大きすぎます: Microsoft Project XML ファイルの上限である %1 を超えています</translation>
    </message>
    <message>
        <source>too large: it holds more than %1 tasks, the most a Microsoft Project XML file of this size may hold (%2, or one for each %3 bytes of a larger file)</source>
        <translation>大きすぎます: このサイズの Microsoft Project XML ファイルが持てる上限 (%2、またはより大きいファイルでは %3 バイトごとに 1 つ) である %1 個を超えるタスクがあります</translation>
    </message>
    <message>
        <source>too large: its parts other than tasks and assignments hold more than %1 elements and texts, the most a Microsoft Project XML file of this size may hold (%2, or one for each %3 bytes of a larger file)</source>
        <translation>大きすぎます: タスクと割り当て以外の部分に、このサイズの Microsoft Project XML ファイルが持てる上限 (%2、またはより大きいファイルでは %3 バイトごとに 1 つ) である %1 個を超える要素と文字列があります</translation>
    </message>
    <message>
        <source>too large: a tag carries more than %1 attributes, the most a tag of Microsoft Project XML may carry</source>
        <translation>大きすぎます: Microsoft Project XML のタグが持てる上限である %1 個を超える属性を持つタグがあります</translation>
    </message>
    <message>
        <source>too large: its document part holds more than %1 elements, the most a package of this size may hold (%2 for each byte of the package)</source>
        <translation>大きすぎます: ドキュメント パーツに、このサイズのパッケージが持てる上限 (パッケージ 1 バイトあたり %2 個) である %1 個を超える要素があります</translation>
    </message>
    <message>
        <source>too large: its document part unpacks to more than %1 plus %2 bytes for each byte it is packed in and %3 for each element it holds, the most a part may unpack to</source>
        <translation>大きすぎます: ドキュメント パーツの展開後のサイズが、%1 に圧縮後 1 バイトあたり %2 バイトと含まれる要素 1 つあたり %3 を加えた上限を超えています</translation>
    </message>
    <message>
        <source>too large: its document part unpacks to more than %1, the most a part may be</source>
        <translation>大きすぎます: ドキュメント パーツの展開後のサイズが、パーツの上限である %1 を超えています</translation>
    </message>
</context>
<context>
    <name>TLTaskEdits</name>
    <message>
        <source>&quot;%1&quot; is not a percentage. Type a number from 0 to 100, such as 50.</source>
        <translation>&quot;%1&quot; はパーセント値ではありません。50 のように 0 から 100 までの数値を入力してください。</translation>
    </message>
    <message>
        <source>The tasks on the clipboard could not be read.</source>
        <translation>クリップボードのタスクを読み込めませんでした。</translation>
    </message>
    <message>
        <source>The clipboard holds more data than one paste takes (at most %1 MB).</source>
        <translation>クリップボードのデータが、1 回で貼り付けられる量 (最大 %1 MB) を超えています。</translation>
    </message>
    <message>
        <source>The clipboard holds more tasks than one paste takes (at most %1). Copy and paste them in parts.</source>
        <translation>クリップボードのタスクが、1 回で貼り付けられる数 (最大 %1) を超えています。何回かに分けてコピーして貼り付けてください。</translation>
    </message>
    <message>
        <source>There is not enough memory to paste these tasks. Nothing was pasted.</source>
        <translation>メモリが足りないため、これらのタスクを貼り付けられません。何も貼り付けられませんでした。</translation>
    </message>
    <message>
        <source>The clipboard holds more elements than one paste takes (at most %1 elements and %2 attribute values). Copy and paste them in parts.</source>
        <translation>クリップボードの要素が 1 回の貼り付けで扱える数を超えています (最大 %1 要素、%2 属性値)。分けてコピーし、貼り付けてください。</translation>
    </message>
    <message>
        <source>The tasks on the clipboard are written in an encoding that is not read (UTF-8, UTF-16, UTF-32 and the single-byte Latin ones are).</source>
        <translation>クリップボードのタスクは読み込めないエンコードで書かれています (読み込めるのは UTF-8、UTF-16、UTF-32 と 1 バイトのラテン系エンコード)。</translation>
    </message>
    <message>
        <source>The clipboard holds more attribute values than one paste takes (at most %1). Copy and paste them in parts.</source>
        <translation>クリップボードの属性値が 1 回の貼り付けで扱える数 (最大 %1) を超えています。分けてコピーし、貼り付けてください。</translation>
    </message>
    <message>
        <source>The data on the clipboard nests its elements more than %1 levels deep, the most the program reads. Nothing was pasted.</source>
        <translation>クリップボードのデータの要素が %1 階層を超えて入れ子になっており、プログラムが読み込める上限を超えています。何も貼り付けられませんでした。</translation>
    </message>
    <message>
        <source>The data on the clipboard holds a value, text or tag longer than %1, or a tag of more than %2 attributes, the most the program reads. Nothing was pasted.</source>
        <translation>クリップボードのデータに %1 を超える値、文字列またはタグ、または %2 個を超える属性を持つタグがあり、プログラムが読み込める上限を超えています。何も貼り付けられませんでした。</translation>
    </message>
</context>
<context>
    <name>TaskCycleDialog</name>
    <message>
        <source>Task Cycle</source>
        <translation>タスクの周期</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Night Shift</source>
        <translation>夜勤</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 時間</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>毎年</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>Task Cycle:</source>
        <translation>タスクの周期:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>期間:</translation>
    </message>
    <message>
        <source>Workday</source>
        <translation>稼働日</translation>
    </message>
    <message>
        <source>Recurrence Interval is</source>
        <translation>繰り返しの間隔</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>開始時刻:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Calendar:</source>
        <translation>カレンダー:</translation>
    </message>
    <message>
        <source>The resource schedule is ignored when scheduling this schedule</source>
        <translation>このタスクのスケジュールではリソースのカレンダーを無視します</translation>
    </message>
    <message>
        <source>Recurrence Pattern</source>
        <translation>定期的なパターン</translation>
    </message>
    <message>
        <source>Recurrence Range</source>
        <translation>定期的な期間</translation>
    </message>
    <message>
        <source>Schedule this task to all calendars</source>
        <translation>このタスクをすべてのカレンダーでスケジュールする</translation>
    </message>
</context>
<context>
    <name>TaskPage</name>
    <message>
        <source>Task</source>
        <translation>タスク</translation>
    </message>
    <message>
        <source>Assign Resource</source>
        <translation>リソースの割り当て</translation>
    </message>
    <message>
        <source>Priority %1</source>
        <translation>優先度 %1</translation>
    </message>
    <message>
        <source>Milestone</source>
        <translation>マイルストーン</translation>
    </message>
    <message>
        <source>Coexist with a bar chart</source>
        <translation>バーと共存</translation>
    </message>
    <message>
        <source>Display Critical Path</source>
        <translation>クリティカル パスを表示</translation>
    </message>
    <message>
        <source>Display Delay Tasks</source>
        <translation>遅延タスクを表示</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>四半期</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>週</translation>
    </message>
    <message>
        <source>Workday</source>
        <translation>稼働日</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>優先度:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>進捗状況:</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>開始日:</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>終了日:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>期間:</translation>
    </message>
    <message>
        <source>Duplicate task name! &lt;br/&gt;Do you want to continue using duplicate task name?</source>
        <translation>タスク名が重複しています。&lt;br/&gt;重複したタスク名を使い続けますか?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Set Reminders</source>
        <translation>アラームの設定</translation>
    </message>
    <message>
        <source>Make sure the front task is complete.</source>
        <translation>先行タスクが完了していることを確認してください。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Tavloplan</source>
        <translation>Tavloplan</translation>
    </message>
    <message>
        <source>Edit Resources</source>
        <translation>リソースの編集</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>リソース</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>作業時間</translation>
    </message>
</context>
<context>
    <name>TextWidget</name>
    <message>
        <source>more Colors</source>
        <translation>その他の色</translation>
    </message>
    <message>
        <source>Add text inside</source>
        <translation>内側に文字列を追加</translation>
    </message>
    <message>
        <source>Add text after</source>
        <translation>後ろに文字列を追加</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字列</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>太字 斜体</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>色:</translation>
    </message>
</context>
<context>
    <name>ThemeButton</name>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
</context>
<context>
    <name>ThemeWidget</name>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Connector</source>
        <translation>コネクタ</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>種類:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>色:</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>線の太さ:</translation>
    </message>
    <message>
        <source>Rounding Size:</source>
        <translation>角の丸み:</translation>
    </message>
    <message>
        <source>More Colors</source>
        <translation>その他の色</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>ビジネス</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>クラシック</translation>
    </message>
    <message>
        <source>Dream</source>
        <translation>ドリーム</translation>
    </message>
    <message>
        <source>Fleeting Time</source>
        <translation>移ろい</translation>
    </message>
    <message>
        <source>Blues</source>
        <translation>ブルース</translation>
    </message>
    <message>
        <source>Sunny</source>
        <translation>サニー</translation>
    </message>
    <message>
        <source>Lively</source>
        <translation>ライブリー</translation>
    </message>
    <message>
        <source>Grace</source>
        <translation>グレース</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>Software Update Notice</source>
        <translation>ソフトウェア更新のお知らせ</translation>
    </message>
    <message>
        <source>A new version of Tavlo Sketch (V%1) is available.Vew&lt;a href = &quot;%2&quot;&gt;version history&lt;/a&gt;.</source>
        <translation>Tavlo Sketch の新しいバージョン (V%1) が利用できます。&lt;a href = &quot;%2&quot;&gt;バージョン履歴&lt;/a&gt;をご覧ください。</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>今すぐ更新</translation>
    </message>
</context>
<context>
    <name>WaterMarkDialog</name>
    <message>
        <source>No watermark</source>
        <translation>透かしなし</translation>
    </message>
    <message>
        <source>Picture watermark</source>
        <translation>図の透かし</translation>
    </message>
    <message>
        <source>Text watermark</source>
        <translation>テキストの透かし</translation>
    </message>
    <message>
        <source>Select picture...</source>
        <translation>図の選択...</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>倍率:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>グレースケール</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>テキスト:</translation>
    </message>
    <message>
        <source>ASAP</source>
        <translation>至急</translation>
    </message>
    <message>
        <source>CONFIDENTIAL</source>
        <translation>社外秘</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>DONOTCOPY</source>
        <translation>複製禁止</translation>
    </message>
    <message>
        <source>DRAFT</source>
        <translation>下書き</translation>
    </message>
    <message>
        <source>ORIGINAL</source>
        <translation>原本</translation>
    </message>
    <message>
        <source>PERSONAL</source>
        <translation>個人用</translation>
    </message>
    <message>
        <source>SAMPLE</source>
        <translation>見本</translation>
    </message>
    <message>
        <source>TOPSECREF</source>
        <translation>極秘</translation>
    </message>
    <message>
        <source>URGENT</source>
        <translation>緊急</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>色:</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>色の選択</translation>
    </message>
    <message>
        <source>Semitransparent</source>
        <translation>半透明にする</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation>対角線</translation>
    </message>
    <message>
        <source>more Colors</source>
        <translation>その他の色</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Select Picture</source>
        <translation>図の選択</translation>
    </message>
    <message>
        <source>Watermark (*.png *.jpg *.bmp *.jpeg)</source>
        <translation>透かし (*.png *.jpg *.bmp *.jpeg)</translation>
    </message>
</context>
<context>
    <name>WordDialog</name>
    <message>
        <source>Quillfern Tavloplan Map Word</source>
        <translation>Quillfern Tavloplan を Word にマップ</translation>
    </message>
    <message>
        <source>Word Map Quillfern Tavloplan</source>
        <translation>Word を Quillfern Tavloplan にマップ</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Word</translation>
    </message>
</context>
<context>
    <name>XLSDataEngine</name>
    <message>
        <source>There is no project or no file name to export to.</source>
        <translation>エクスポートするプロジェクトまたはファイル名がありません。</translation>
    </message>
    <message>
        <source>The project has more rows than an Excel 97-2003 worksheet holds (65,535). Save it as an Excel workbook (.xlsx) instead.</source>
        <translation>プロジェクトの行数が Excel 97-2003 ワークシートの上限 (65,535) を超えています。代わりに Excel ブック (.xlsx) として保存してください。</translation>
    </message>
    <message>
        <source>The sheet &quot;%1&quot; could not be added to the workbook.</source>
        <translation>シート &quot;%1&quot; をブックに追加できませんでした。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>ファイル &quot;%1&quot; を書き込めませんでした。</translation>
    </message>
    <message>
        <source>The task of %1</source>
        <translation>レベル %1 のタスク</translation>
    </message>
    <message>
        <source>Predecessors</source>
        <translation>先行タスク</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file that can be read.</source>
        <translation>&quot;%1&quot; は読み込めるファイルではありません。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read as an Excel 97-2003 workbook (.xls): it is missing or damaged.</source>
        <translation>ファイル &quot;%1&quot; を Excel 97-2003 ブック (.xls) として読み込めませんでした: ファイルが存在しないか破損しています。</translation>
    </message>
    <message>
        <source>There is no file to open.</source>
        <translation>開くファイルがありません。</translation>
    </message>
    <message>
        <source>There is no project or no file to import.</source>
        <translation>インポートするプロジェクトまたはファイルがありません。</translation>
    </message>
</context>
<context>
    <name>XLSXDataEngine</name>
    <message>
        <source>There is no project or no folder to export to.</source>
        <translation>エクスポートするプロジェクトまたはフォルダーがありません。</translation>
    </message>
    <message>
        <source>The workbook could not be written into &quot;%1&quot;.</source>
        <translation>ブックを &quot;%1&quot; に書き込めませんでした。</translation>
    </message>
    <message>
        <source>The part %1 of &quot;%2&quot; cannot be read: it is damaged, is no XML text, or unpacks to more than the %3 MiB this import reads from one workbook.</source>
        <translation>&quot;%2&quot; のパーツ %1 を読み込めません: 破損しているか、XML テキストではないか、展開するとこのインポートが 1 つのブックから読み込む上限 %3 MiB を超えます。</translation>
    </message>
    <message>
        <source>The part %1 of &quot;%2&quot; holds a value or text longer than the %3 MiB this import reads as one, or a tag of more than %4 attributes.</source>
        <translation>&quot;%2&quot; のパーツ %1 には、このインポートが 1 つとして読み込む上限 %3 MiB を超える値や文字列、または %4 個を超える属性を持つタグがあります。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not an Excel workbook (.xlsx): it is missing, damaged, or has no workbook part.</source>
        <translation>ファイル &quot;%1&quot; は Excel ブック (.xlsx) ではありません: ファイルが存在しないか、破損しているか、ブック パーツがありません。</translation>
    </message>
    <message>
        <source>The workbook part of &quot;%1&quot; cannot be read: %2</source>
        <translation>&quot;%1&quot; のブック パーツを読み込めません: %2</translation>
    </message>
    <message>
        <source>The workbook relationships of &quot;%1&quot; cannot be read: %2</source>
        <translation>&quot;%1&quot; のブックのリレーションシップを読み込めません: %2</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; names a worksheet that it does not hold.</source>
        <translation>ブック &quot;%1&quot; は、含まれていないワークシートを参照しています。</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; names a part outside its package.</source>
        <translation>ブック &quot;%1&quot; は、パッケージ外のパーツを参照しています。</translation>
    </message>
    <message>
        <source>The shared strings of &quot;%1&quot; cannot be read: %2</source>
        <translation>&quot;%1&quot; の共有文字列を読み込めません: %2</translation>
    </message>
    <message>
        <source>The worksheet %1 of &quot;%2&quot; is missing.</source>
        <translation>&quot;%2&quot; のワークシート %1 がありません。</translation>
    </message>
    <message>
        <source>a row number out of range</source>
        <translation>範囲外の行番号</translation>
    </message>
    <message>
        <source>more text in its cells than this import reads from a workbook of its size</source>
        <translation>このサイズのブックに対してこのインポートが読み込む量を超えるセルの文字列</translation>
    </message>
    <message>
        <source>more than %1 cells, beyond what this import reads</source>
        <translation>%1 個を超えるセル (このインポートの読み込み範囲外)</translation>
    </message>
    <message>
        <source>The worksheet %1 of &quot;%2&quot; cannot be read: %3</source>
        <translation>&quot;%2&quot; のワークシート %1 を読み込めません: %3</translation>
    </message>
    <message>
        <source>There is no project to import into.</source>
        <translation>インポート先のプロジェクトがありません。</translation>
    </message>
    <message>
        <source>document type declarations are not accepted</source>
        <translation>文書型宣言は受け付けません</translation>
    </message>
    <message>
        <source>more than %1 namespace declarations in scope, where workbooks declare a handful</source>
        <translation>スコープ内の名前空間宣言が %1 個を超えています (ブックが宣言するのは通常数個です)</translation>
    </message>
    <message>
        <source>The part %1 of &quot;%2&quot; cannot be read: %3</source>
        <translation>&quot;%2&quot; のパーツ %1 を読み込めません: %3</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; is damaged: it names the part %2, which is missing from its archive.</source>
        <translation>ブック &quot;%1&quot; は破損しています: パーツ %2 を参照していますが、そのアーカイブにありません。</translation>
    </message>
    <message>
        <source>The styles of &quot;%1&quot; cannot be read: %2</source>
        <translation>&quot;%1&quot; のスタイルを読み込めません: %2</translation>
    </message>
    <message>
        <source>the cell %1%2 refers to shared string %3, which the workbook does not hold (it holds %4): the file is damaged</source>
        <translation>セル %1%2 は共有文字列 %3 を参照していますが、ブックにはありません (ブックにあるのは %4 個です): ファイルは破損しています</translation>
    </message>
    <message>
        <source>elements nested more than %1 levels deep, where workbooks nest a handful</source>
        <translation>要素が %1 階層を超えて入れ子になっています (ブックの入れ子は通常数階層です)</translation>
    </message>
    <message>
        <source>The part %1 of &quot;%2&quot; unpacks to more than %3 plus %4 bytes for each byte it is packed in and %5 for each element it holds, the most a part may unpack to.</source>
        <translation>&quot;%2&quot; のパーツ %1 の展開後のサイズが、%3 に圧縮後 1 バイトあたり %4 バイトと含まれる要素 1 つあたり %5 を加えた上限を超えています。</translation>
    </message>
</context>
</TS>

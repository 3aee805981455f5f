<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutTavloDialog</name>
    <message>
        <source>About Quillfern Tavloplan</source>
        <translation>關於 Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Release Date: </source>
        <translation>發行日期： </translation>
    </message>
    <message>
        <source>Product Home:</source>
        <translation>產品首頁：</translation>
    </message>
    <message>
        <source>Support Email:</source>
        <translation>支援信箱：</translation>
    </message>
    <message>
        <source>For more information, please visit:</source>
        <translation>詳細資訊請造訪：</translation>
    </message>
    <message>
        <source>Copyright © 2021-%1 Quillfern. All rights reserved.</source>
        <translation>Copyright © 2021-%1 Quillfern。著作權所有，並保留一切權利。</translation>
    </message>
</context>
<context>
    <name>Baseline</name>
    <message>
        <source>Complete project</source>
        <translation>整個專案</translation>
    </message>
    <message>
        <source>Selected task</source>
        <translation>選取的任務</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>範圍：</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Baseline</source>
        <translation>比較基準</translation>
    </message>
    <message>
        <source> (Last saved </source>
        <translation> （上次儲存於 </translation>
    </message>
    <message>
        <source>)</source>
        <translation>）</translation>
    </message>
</context>
<context>
    <name>ColorDialog</name>
    <message>
        <source>Pick Screen Color</source>
        <translation>擷取螢幕色彩</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ColumnCustomizeDialog</name>
    <message>
        <source>Manage Column</source>
        <translation>管理欄位</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>欄位</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>全部取消選取</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ColumnMapDialog</name>
    <message>
        <source>Predecessors</source>
        <translation>前置任務</translation>
    </message>
    <message>
        <source>From Quillfern Tavloplan:</source>
        <translation>來自 Quillfern Tavloplan：</translation>
    </message>
    <message>
        <source>From %1:</source>
        <translation>來自 %1：</translation>
    </message>
    <message>
        <source>Map to %1:</source>
        <translation>對應到 %1：</translation>
    </message>
    <message>
        <source>Map to Quillfern Tavloplan:</source>
        <translation>對應到 Quillfern Tavloplan：</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>修改對應</translation>
    </message>
    <message>
        <source>Already exists in this map.&lt;br&gt; Are you sure you want to modify it?</source>
        <translation>此對應中已存在。&lt;br&gt; 確定要修改嗎？</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Must map at least ID, Task, Start, Finish columns!</source>
        <translation>至少必須對應識別碼、任務、開始時間和完成時間欄位！</translation>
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
        <translation>時段重疊，請變更範圍。</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>首頁</translation>
    </message>
</context>
<context>
    <name>DockTitleBar</name>
    <message>
        <source>Show Pannel</source>
        <translation>顯示窗格</translation>
    </message>
    <message>
        <source>Hide Pannel</source>
        <translation>隱藏窗格</translation>
    </message>
</context>
<context>
    <name>DurationText</name>
    <message>
        <source>&quot;%1&quot; is not a duration. Type a number, such as 3.</source>
        <translation>「%1」不是工期。請輸入數字，例如 3。</translation>
    </message>
    <message>
        <source>A duration cannot be negative.</source>
        <translation>工期不能為負數。</translation>
    </message>
    <message>
        <source>A duration can be at most %1 %2.</source>
        <translation>工期最多為 %1 %2。</translation>
    </message>
</context>
<context>
    <name>ExcelDialog</name>
    <message>
        <source>Quillfern Tavloplan Map Excel</source>
        <translation>Quillfern Tavloplan 對應到 Excel</translation>
    </message>
    <message>
        <source>Excel Map Quillfern Tavloplan</source>
        <translation>Excel 對應到 Quillfern Tavloplan</translation>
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
        <translation>日期範圍重疊，請變更範圍。</translation>
    </message>
</context>
<context>
    <name>ExternalOpener</name>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>檔案「%1」不存在。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a program and will not be run. Open the folder that holds it?</source>
        <translation>「%1」是一個程式，不會被執行。要開啟它所在的資料夾嗎？</translation>
    </message>
    <message>
        <source>The address is not valid.</source>
        <translation>位址無效。</translation>
    </message>
    <message>
        <source>Addresses of the kind &quot;%1&quot; are not opened.</source>
        <translation>不會開啟「%1」類型的位址。</translation>
    </message>
    <message>
        <source>No program on this computer could open &quot;%1&quot;.</source>
        <translation>此電腦上沒有程式能開啟「%1」。</translation>
    </message>
</context>
<context>
    <name>FileRecoveryDialog</name>
    <message>
        <source>File recovery</source>
        <translation>檔案復原</translation>
    </message>
    <message>
        <source>Quillfern Tavloplan terminated abnormally. The following files have been recovered.</source>
        <translation>Quillfern Tavloplan 不正常結束。已復原下列檔案。</translation>
    </message>
    <message>
        <source>&lt;p&gt;Quillfern Tavloplan has automatically recovered the following files. Save the ones you wish to keep.&lt;/p&gt;                                &lt;p&gt;Available files:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Quillfern Tavloplan 已自動復原下列檔案。請儲存您要保留的檔案。&lt;/p&gt;                                &lt;p&gt;可用的檔案：&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>全部不選</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Delete Recovery Files</source>
        <translation>刪除復原檔案</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>確定要刪除此檔案嗎？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the files?</source>
        <translation>確定要刪除所有檔案嗎？</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>Quillfern Tavloplan XML Files (*.tlpx)</source>
        <translation>Quillfern Tavloplan XML 檔案 (*.tlpx)</translation>
    </message>
    <message>
        <source>Adobe PDF(*.pdf)</source>
        <translation>Adobe PDF(*.pdf)</translation>
    </message>
    <message>
        <source>PDF Format(*.pdf)</source>
        <translation>PDF 格式(*.pdf)</translation>
    </message>
    <message>
        <source>Excel Format(*.xlsx)</source>
        <translation>Excel 格式(*.xlsx)</translation>
    </message>
    <message>
        <source>Excel Format(*.xls)</source>
        <translation>Excel 格式(*.xls)</translation>
    </message>
    <message>
        <source>Microsoft Project XML Files (*.xml)</source>
        <translation>Microsoft Project XML 檔案 (*.xml)</translation>
    </message>
    <message>
        <source>Microsoft Project(*.mpp)</source>
        <translation>Microsoft Project(*.mpp)</translation>
    </message>
    <message>
        <source>Word Format(*.docx)</source>
        <translation>Word 格式(*.docx)</translation>
    </message>
</context>
<context>
    <name>FindReplaceDialog</name>
    <message>
        <source>Find &amp; Replace</source>
        <translation>尋找及取代</translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation>取代為：</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>大小寫須相符</translation>
    </message>
    <message>
        <source>Whole words only</source>
        <translation>全字拼寫須相符</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>尋找上一個</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>尋找下一個</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>取代</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>全部取代</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>尋找目標：</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>欄位：</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>所有欄位</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Set Reminders</source>
        <translation>設定提醒</translation>
    </message>
    <message>
        <source>Make sure the front task is complete.</source>
        <translation>請確認前置任務已完成。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>尋找</translation>
    </message>
    <message>
        <source>We&apos;re finished searching the page.</source>
        <translation>已完成頁面搜尋。</translation>
    </message>
    <message>
        <source>Could not find what you are looking for!</source>
        <translation>找不到您要尋找的內容！</translation>
    </message>
    <message>
        <source>Can&apos;t find what you want to replace!</source>
        <translation>找不到要取代的內容！</translation>
    </message>
</context>
<context>
    <name>GalleryItemColor</name>
    <message>
        <source>Dark Red</source>
        <translation>深紅色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黃色</translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation>淺綠色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>淺藍色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>深藍色</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
</context>
<context>
    <name>GanttGraphicsView</name>
    <message>
        <source>Show Today Line</source>
        <translation>顯示今日線</translation>
    </message>
    <message>
        <source>Roll To Today</source>
        <translation>捲動到今天</translation>
    </message>
    <message>
        <source>Roll To Selected</source>
        <translation>捲動到選取的任務</translation>
    </message>
    <message>
        <source>Cancel Split</source>
        <translation>取消分割</translation>
    </message>
    <message>
        <source>Tavloplan</source>
        <translation>Tavloplan</translation>
    </message>
    <message>
        <source>Make sure the front task is complete.</source>
        <translation>請確認前置任務已完成。</translation>
    </message>
    <message>
        <source>Task: </source>
        <translation>任務： </translation>
    </message>
    <message>
        <source>Finish: </source>
        <translation>完成： </translation>
    </message>
    <message>
        <source>Task:</source>
        <translation>任務：</translation>
    </message>
    <message>
        <source>Split Duration:</source>
        <translation>分割工期：</translation>
    </message>
    <message>
        <source>The Total Duration:</source>
        <translation>總工期：</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>進度：</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>優先順序：</translation>
    </message>
    <message>
        <source>Resources:</source>
        <translation>資源：</translation>
    </message>
    <message>
        <source>Percentage Complete:</source>
        <translation>完成百分比：</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>工期：</translation>
    </message>
    <message>
        <source>Finish:</source>
        <translation>完成：</translation>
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
        <translation>季</translation>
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
        <translation>小時</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>Working Hours</source>
        <translation>工作時間</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>行事曆</translation>
    </message>
    <message>
        <source>Nonworking</source>
        <translation>非工作時間</translation>
    </message>
    <message>
        <source>Please select an exception day you have set from the following list first.</source>
        <translation>請先從下列清單中選取一個已設定的例外日期。</translation>
    </message>
    <message>
        <source>Describe</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>From</source>
        <translation>從</translation>
    </message>
    <message>
        <source>To</source>
        <translation>到</translation>
    </message>
    <message>
        <source>Day working time table:</source>
        <translation>每日工作時間表：</translation>
    </message>
    <message>
        <source>Exception day table:</source>
        <translation>例外日期表：</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Report Title Color:</source>
        <translation>報表標題色彩：</translation>
    </message>
    <message>
        <source>Auto Progress:</source>
        <translation>自動進度：</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>日期格式：</translation>
    </message>
    <message>
        <source>Major Unit:</source>
        <translation>主要單位：</translation>
    </message>
    <message>
        <source>Minor Unit:</source>
        <translation>次要單位：</translation>
    </message>
    <message>
        <source>Show Specific Time</source>
        <translation>顯示特定時間</translation>
    </message>
    <message>
        <source>The progress is automatically set to the current time, causing the progress you set to be invalid and cannot be saved. &lt;br/&gt;Are you sure to do this?</source>
        <translation>進度將自動設為目前時間，您設定的進度將會失效且無法儲存。&lt;br/&gt;確定要這麼做嗎？</translation>
    </message>
    <message>
        <source>Progress is not automatically set, you can set the progress value according to the project progress. &lt;br/&gt;Are you sure to do this?</source>
        <translation>不再自動設定進度，您可以依照專案的進展自行設定進度值。&lt;br/&gt;確定要這麼做嗎？</translation>
    </message>
    <message>
        <source>Tavloplan</source>
        <translation>Tavloplan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Quillfern Tavloplan</source>
        <translation>Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Please keep at least one working day and one working time period.</source>
        <translation>請至少保留一個工作日和一個工作時段。</translation>
    </message>
</context>
<context>
    <name>GraphicsPage</name>
    <message>
        <source>Export to Graphics</source>
        <translation>匯出為圖片</translation>
    </message>
    <message>
        <source>Save to the graphics file to make this document available from any computer as image.  BMP, JPEG, PNG, GIF.</source>
        <translation>儲存為圖片檔，讓此文件可在任何電腦上以影像檢視。支援 BMP、JPEG、PNG、GIF。</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Format...</source>
        <translation>格式...</translation>
    </message>
    <message>
        <source>Save to the graphics file to mutiple page tiff file.</source>
        <translation>儲存為多頁 TIFF 圖片檔。</translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>TIFF Image(*.tif)</source>
        <translation>TIFF 影像(*.tif)</translation>
    </message>
    <message>
        <source>PNG Image(*.png);;JPEG Image(*.jpg);;Bitmap Image(*.bmp)</source>
        <translation>PNG 影像(*.png);;JPEG 影像(*.jpg);;點陣圖影像(*.bmp)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>TIFF pictures cannot be written: the image format plugins are not installed.</source>
        <translation>無法寫入 TIFF 圖片：未安裝影像格式外掛程式。</translation>
    </message>
    <message>
        <source>Export failed! %1 could not be written.</source>
        <translation>匯出失敗！無法寫入 %1。</translation>
    </message>
</context>
<context>
    <name>GtTreeView</name>
    <message>
        <source>Hide Column</source>
        <translation>隱藏欄位</translation>
    </message>
    <message>
        <source>Manage Column</source>
        <translation>管理欄位</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>新增任務</translation>
    </message>
    <message>
        <source>Insert Task</source>
        <translation>插入任務</translation>
    </message>
    <message>
        <source>Add Sub Task</source>
        <translation>新增子任務</translation>
    </message>
    <message>
        <source>Remove Task</source>
        <translation>移除任務</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>升階</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>降階</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>全部展開</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>全部摺疊</translation>
    </message>
    <message>
        <source>Roll To Selected</source>
        <translation>捲動到選取的任務</translation>
    </message>
    <message>
        <source>Milestone</source>
        <translation>里程碑</translation>
    </message>
    <message>
        <source>Insert Hyperlink</source>
        <translation>插入超連結</translation>
    </message>
    <message>
        <source>Edit Resources</source>
        <translation>編輯資源</translation>
    </message>
    <message>
        <source>Tavloplan</source>
        <translation>Tavloplan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Duplicate task name! &lt;br/&gt;Do you want to continue using duplicate task name?</source>
        <translation>任務名稱重複！&lt;br/&gt;要繼續使用重複的任務名稱嗎？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Make sure the front task is complete.</source>
        <translation>請確認前置任務已完成。</translation>
    </message>
</context>
<context>
    <name>HyperLinkPage</name>
    <message>
        <source>Hyperlink</source>
        <translation>超連結</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>網址：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Task:</source>
        <translation>任務：</translation>
    </message>
    <message>
        <source>Relative Path</source>
        <translation>相對路徑</translation>
    </message>
    <message>
        <source>Absolute Path</source>
        <translation>絕對路徑</translation>
    </message>
    <message>
        <source>Path Save:</source>
        <translation>路徑儲存方式：</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述：</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Current Document</source>
        <translation>目前的文件</translation>
    </message>
    <message>
        <source>File or application</source>
        <translation>檔案或應用程式</translation>
    </message>
    <message>
        <source>Internet address</source>
        <translation>網際網路位址</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>開啟目錄</translation>
    </message>
    <message>
        <source>Hyperlink File</source>
        <translation>超連結檔案</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>所有檔案</translation>
    </message>
    <message>
        <source>The %1 no task</source>
        <translation>超連結「%1」沒有指定任務</translation>
    </message>
    <message>
        <source>The %1 address is empty</source>
        <translation>超連結「%1」的位址是空的</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>ImportMpp</name>
    <message>
        <source>The converter for Microsoft Project (.mpp) files is not installed.</source>
        <translation>未安裝 Microsoft Project (.mpp) 檔案轉換程式。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be found.</source>
        <translation>找不到檔案「%1」。</translation>
    </message>
    <message>
        <source>The temporary folder could not be used.</source>
        <translation>無法使用暫存資料夾。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be converted.</source>
        <translation>無法轉換檔案「%1」。</translation>
    </message>
    <message>
        <source>The converted file of &quot;%1&quot; could not be read.</source>
        <translation>無法讀取「%1」轉換後的檔案。</translation>
    </message>
</context>
<context>
    <name>ItemDelegate</name>
    <message>
        <source>Link</source>
        <translation>連結</translation>
    </message>
    <message>
        <source>Link error!</source>
        <translation>連結錯誤！</translation>
    </message>
</context>
<context>
    <name>LinkPage</name>
    <message>
        <source>ID</source>
        <translation>識別碼</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Lag</source>
        <translation>延隔時間</translation>
    </message>
    <message>
        <source>Predecessors</source>
        <translation>前置任務</translation>
    </message>
    <message>
        <source>Successors</source>
        <translation>後續任務</translation>
    </message>
    <message>
        <source>No selected task.</source>
        <translation>未選取任務。</translation>
    </message>
</context>
<context>
    <name>LoadingDialog</name>
    <message>
        <source>Importing the Microsoft Project file...</source>
        <translation>正在匯入 Microsoft Project 檔案...</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Sign In</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Account sign in</source>
        <translation>帳戶登入</translation>
    </message>
    <message>
        <source>Email Account</source>
        <translation>電子郵件帳戶</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>記住密碼</translation>
    </message>
    <message>
        <source>Lost password</source>
        <translation>忘記密碼</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>註冊</translation>
    </message>
    <message>
        <source>Sign In . . . </source>
        <translation>正在登入 . . . </translation>
    </message>
    <message>
        <source>Account can not be empty.</source>
        <translation>帳戶不可為空白。</translation>
    </message>
    <message>
        <source>Password can not be empty.</source>
        <translation>密碼不可為空白。</translation>
    </message>
    <message>
        <source>Account or password input error.</source>
        <translation>帳戶或密碼輸入錯誤。</translation>
    </message>
    <message>
        <source>Account format error.</source>
        <translation>帳戶格式錯誤。</translation>
    </message>
    <message>
        <source>The network request error.</source>
        <translation>網路要求錯誤。</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>未知的錯誤。</translation>
    </message>
    <message>
        <source>Please enter the previous account number.</source>
        <translation>請輸入先前的帳號。</translation>
    </message>
    <message>
        <source>Sending email...</source>
        <translation>正在傳送電子郵件...</translation>
    </message>
    <message>
        <source>Sent email failed.</source>
        <translation>電子郵件傳送失敗。</translation>
    </message>
    <message>
        <source>Sent email successfully.</source>
        <translation>電子郵件傳送成功。</translation>
    </message>
    <message>
        <source>Sign in timed out.</source>
        <translation>登入逾時。</translation>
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
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>開啟檔案失敗！</translation>
    </message>
    <message>
        <source>Welcome to Quillfern Tavloplan</source>
        <translation>歡迎使用 Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Browse local file</source>
        <translation>瀏覽本機檔案</translation>
    </message>
    <message>
        <source>Recent Folders</source>
        <translation>最近的資料夾</translation>
    </message>
    <message>
        <source>No recent folders yet. The folders of the projects you open and save are listed here.</source>
        <translation>還沒有最近的資料夾。您開啟和儲存的專案所在的資料夾會列在這裡。</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>Click here to see everything&lt;br /&gt;you can do with your document&lt;br /&gt;                                  including saving, printing or&lt;br /&gt;sharing it with others</source>
        <translation>按一下這裡，查看您可以對文件&lt;br /&gt;執行的所有動作&lt;br /&gt;                                  包括儲存、列印或&lt;br /&gt;與他人共用</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Close Document</source>
        <translation>關閉文件</translation>
    </message>
    <message>
        <source>No documents</source>
        <translation>沒有文件</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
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
        <translation>置頂</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Local Document</source>
        <translation>本機文件</translation>
    </message>
    <message>
        <source>No recent projects yet. Open one from Local Document, or start one with New.</source>
        <translation>還沒有最近的專案。請從「本機文件」開啟專案，或按「新增」建立專案。</translation>
    </message>
    <message>
        <source>This document doesn&apos;t exist.</source>
        <translation>此文件不存在。</translation>
    </message>
    <message>
        <source>This file has format error.</source>
        <translation>此檔案的格式有誤。</translation>
    </message>
    <message>
        <source>Quillfern Tavloplan File</source>
        <translation>Quillfern Tavloplan 檔案</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>匯入檔案</translation>
    </message>
    <message>
        <source>Import Microsoft Project</source>
        <translation>匯入 Microsoft Project</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Microsoft Project File</source>
        <translation>Microsoft Project 檔案</translation>
    </message>
    <message>
        <source>Import Project &lt;br /&gt;Convert Project file into tavlo file then open it.</source>
        <translation>匯入專案 &lt;br /&gt;將 Project 檔案轉換成 Tavlo 檔案後開啟。</translation>
    </message>
    <message>
        <source>Importing the Microsoft Project file</source>
        <translation>正在匯入 Microsoft Project 檔案</translation>
    </message>
    <message>
        <source>too large for the memory available</source>
        <translation>太大，可用記憶體不足</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Undo levels:</source>
        <translation>復原層級：</translation>
    </message>
    <message>
        <source>Recently used file list:</source>
        <translation>最近使用的檔案清單：</translation>
    </message>
    <message>
        <source>entries</source>
        <translation>項</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Save auto recover:</source>
        <translation>自動儲存復原資訊：</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>Export a file name to a printed page or PDF</source>
        <translation>將檔案名稱輸出到列印頁面或 PDF</translation>
    </message>
    <message>
        <source>Move the task and don&apos;t change the delay time</source>
        <translation>移動任務時不變更延隔時間</translation>
    </message>
    <message>
        <source>Keep the time interval between linked tasks unchanged</source>
        <translation>保持連結任務之間的時間間隔不變</translation>
    </message>
    <message>
        <source>Default date format:</source>
        <translation>預設日期格式：</translation>
    </message>
    <message>
        <source>Default currency unit:</source>
        <translation>預設貨幣單位：</translation>
    </message>
    <message>
        <source>Change software language:</source>
        <translation>變更軟體語言：</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新增專案</translation>
    </message>
    <message>
        <source>Create from an Excel workbook</source>
        <translation>從 Excel 活頁簿建立</translation>
    </message>
    <message>
        <source>Preparation of annual Report</source>
        <translation>編製年度報告</translation>
    </message>
    <message>
        <source>Create a budget</source>
        <translation>編製預算</translation>
    </message>
    <message>
        <source>Simple project plan</source>
        <translation>簡易專案計畫</translation>
    </message>
    <message>
        <source>Marketing activity plan</source>
        <translation>行銷活動計畫</translation>
    </message>
    <message>
        <source>Merger acquisition evaluation</source>
        <translation>併購評估</translation>
    </message>
    <message>
        <source>Customer service</source>
        <translation>客戶服務</translation>
    </message>
    <message>
        <source>SOX consistency and technology</source>
        <translation>SOX 法遵與技術</translation>
    </message>
    <message>
        <source>Classic Template</source>
        <translation>經典範本</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>電腦</translation>
    </message>
    <message>
        <source>Tavloplan</source>
        <translation>Tavloplan</translation>
    </message>
    <message>
        <source>Do you want to save %1?</source>
        <translation>要儲存 %1 嗎？</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>不要儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Recently Used Colors</source>
        <translation>最近使用的色彩</translation>
    </message>
    <message>
        <source>Standard Colors</source>
        <translation>標準色彩</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>填滿色彩</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>字型色彩</translation>
    </message>
    <message>
        <source>No Colors</source>
        <translation>無色彩</translation>
    </message>
    <message>
        <source>More Colors</source>
        <translation>其他色彩</translation>
    </message>
    <message>
        <source>Set Reminders</source>
        <translation>設定提醒</translation>
    </message>
    <message>
        <source>Make sure the front task is complete.</source>
        <translation>請確認前置任務已完成。</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>任務</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>專案</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>連結</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>樣式</translation>
    </message>
    <message>
        <source>Export Quillfern Tavloplan</source>
        <translation>匯出 Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Export failed! %1 could not be written.</source>
        <translation>匯出失敗！無法寫入 %1。</translation>
    </message>
    <message>
        <source>Customize Watermark...</source>
        <translation>自訂浮水印...</translation>
    </message>
    <message>
        <source>Remove Watermark...</source>
        <translation>移除浮水印...</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>找不到</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>沒有權限</translation>
    </message>
    <message>
        <source>name too long</source>
        <translation>名稱太長</translation>
    </message>
    <message>
        <source>a loop of links</source>
        <translation>連結形成循環</translation>
    </message>
    <message>
        <source>name not valid UTF-8</source>
        <translation>名稱不是有效的 UTF-8</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>是資料夾</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是一般檔案</translation>
    </message>
    <message>
        <source>unknown type</source>
        <translation>未知的類型</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>太大</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>已損毀</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>……以及其他 %1 個</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Plus font size.</source>
        <translation>放大字型大小。</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Minus font size.</source>
        <translation>縮小字型大小。</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>刪除線</translation>
    </message>
    <message>
        <source>Draw a line through the middle of the selected text.</source>
        <translation>在選取的文字中間畫一條線。</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <source>Make the selected text bold.</source>
        <translation>將選取的文字設為粗體。</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜體</translation>
    </message>
    <message>
        <source>Italicize the selected text.</source>
        <translation>將選取的文字設為斜體。</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>底線</translation>
    </message>
    <message>
        <source>Underline the selected text.</source>
        <translation>為選取的文字加上底線。</translation>
    </message>
    <message>
        <source>Hex = {%1}</source>
        <translation>十六進位 = {%1}</translation>
    </message>
    <message>
        <source>Default theme</source>
        <translation>預設佈景主題</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>佈景主題</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>佈景主題</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>教學課程</translation>
    </message>
    <message>
        <source>Review the online video tutorial.</source>
        <translation>觀看線上影片教學。</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常見問題</translation>
    </message>
    <message>
        <source>Frequently Asked Questions.</source>
        <translation>常見問題集。</translation>
    </message>
    <message>
        <source>Shortcut Key</source>
        <translation>快速鍵</translation>
    </message>
    <message>
        <source>Shortcut Key Assist.</source>
        <translation>快速鍵說明。</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>聯絡</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>Visit Quillfern Tavloplan home page to learn more information.</source>
        <translation>造訪 Quillfern Tavloplan 首頁以取得詳細資訊。</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>聯絡我們</translation>
    </message>
    <message>
        <source>Contact Quillfern Tavloplan support team to get more help via email.</source>
        <translation>透過電子郵件聯絡 Quillfern Tavloplan 支援小組以取得更多協助。</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright.</source>
        <translation>顯示程式資訊、版本號碼和著作權。</translation>
    </message>
    <message>
        <source>Gantt</source>
        <translation>甘特圖</translation>
    </message>
    <message>
        <source>Gantt Chart</source>
        <translation>甘特圖</translation>
    </message>
    <message>
        <source>Resource Status</source>
        <translation>資源狀態</translation>
    </message>
    <message>
        <source>Working Calendar</source>
        <translation>工作行事曆</translation>
    </message>
    <message>
        <source>Switch to Gantt Chart.&lt;br/&gt;&lt;br/&gt;Click the arrow to select a different view.</source>
        <translation>切換到甘特圖。&lt;br/&gt;&lt;br/&gt;按一下箭號可選取其他檢視。</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>剪貼簿</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the clipboard.</source>
        <translation>剪下選取範圍並放到剪貼簿上。</translation>
    </message>
    <message>
        <source>Patse</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Insert clipboard contents.</source>
        <translation>插入剪貼簿的內容。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Copy the selection and put in on the clipboard.</source>
        <translation>複製選取範圍並放到剪貼簿上。</translation>
    </message>
    <message>
        <source>Form Brush</source>
        <translation>複製格式</translation>
    </message>
    <message>
        <source>Copy the selected content format and apply it to another.</source>
        <translation>複製選取內容的格式並套用到其他內容。</translation>
    </message>
    <message>
        <source>Format Font</source>
        <translation>字型格式</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>新增任務</translation>
    </message>
    <message>
        <source>(Shift+Enter)Add a new task at the end.</source>
        <translation>(Shift+Enter)在結尾新增一個任務。</translation>
    </message>
    <message>
        <source>Add Sub Task</source>
        <translation>新增子任務</translation>
    </message>
    <message>
        <source>(Ctrl + Enter)Add a new sub task below the selected task, one level lower than the selected task.</source>
        <translation>(Ctrl + Enter)在選取的任務下方新增一個子任務，比選取的任務低一層。</translation>
    </message>
    <message>
        <source>Take a snapshot of the schedule that contains information about tasks, resources, and assignments.&lt;br/&gt;&lt;br/&gt;Compare multiple baselines to see trends in your project.</source>
        <translation>為排程建立快照，其中包含任務、資源和工作分派的資訊。&lt;br/&gt;&lt;br/&gt;比較多個比較基準，查看專案的趨勢。</translation>
    </message>
    <message>
        <source>Set Baseline</source>
        <translation>設定比較基準</translation>
    </message>
    <message>
        <source>Remove baseline</source>
        <translation>移除比較基準</translation>
    </message>
    <message>
        <source>Delete the previously set baseline.</source>
        <translation>刪除先前設定的比較基準。</translation>
    </message>
    <message>
        <source>Milestone</source>
        <translation>里程碑</translation>
    </message>
    <message>
        <source>The milestone task is used to mark events in the project with a duration of zero.</source>
        <translation>里程碑任務用來標示專案中的事件，其工期為零。</translation>
    </message>
    <message>
        <source>Periodicity Task</source>
        <translation>週期性任務</translation>
    </message>
    <message>
        <source>Insert tasks that occur periodically during project implementation.&lt;br/&gt;&lt;br/&gt;For example, you could define weekly status meetings as repetitive tasks</source>
        <translation>插入在專案執行期間定期發生的任務。&lt;br/&gt;&lt;br/&gt;例如，您可以將每週狀態會議定義為週期性任務</translation>
    </message>
    <message>
        <source>Insert Hyperlink</source>
        <translation>插入超連結</translation>
    </message>
    <message>
        <source>Insert a link to a task for quick access to webpage, file or folder. &lt;br /&gt;                                      &lt;br /&gt; Hyperlink can also take you to a certain topic.</source>
        <translation>為任務插入連結，以便快速存取網頁、檔案或資料夾。&lt;br /&gt;                                      &lt;br /&gt; 超連結也可以帶您前往特定主題。</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進度</translation>
    </message>
    <message>
        <source>Outdent Task</source>
        <translation>任務升階</translation>
    </message>
    <message>
        <source>(Ctrl + Left)Outdent task, which may become a summary task.</source>
        <translation>(Ctrl + Left)將任務升階，它可能成為摘要任務。</translation>
    </message>
    <message>
        <source>Indent Task</source>
        <translation>任務降階</translation>
    </message>
    <message>
        <source>(Ctrl + Right)Indent task, this task becomes a subtask of the previous task.</source>
        <translation>(Ctrl + Right)將任務降階，使其成為上一個任務的子任務。</translation>
    </message>
    <message>
        <source>Split Task</source>
        <translation>分割任務</translation>
    </message>
    <message>
        <source>If you need to complete a task on a different date, you can split the task.&lt;br/&gt;&lt;br/&gt;Click split tasks, and then click the task bar chart that you want to split.You can then drag the split section to the new date.</source>
        <translation>如果需要在不同的日期完成一項任務，可以分割該任務。&lt;br/&gt;&lt;br/&gt;按一下「分割任務」，再按一下要分割的任務橫條。然後可以將分割出的部分拖曳到新的日期。</translation>
    </message>
    <message>
        <source>Select at least two tasks to link.</source>
        <translation>請至少選取兩個任務來連結。</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>取消連結</translation>
    </message>
    <message>
        <source>Unlink select tasks.</source>
        <translation>取消選取任務之間的連結。</translation>
    </message>
    <message>
        <source>Insert Task</source>
        <translation>插入任務</translation>
    </message>
    <message>
        <source>Remove Task</source>
        <translation>移除任務</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>捲動到選取的任務</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>工時</translation>
    </message>
    <message>
        <source>Working Hours</source>
        <translation>工作時間</translation>
    </message>
    <message>
        <source>Change working hours, add exception day, time format, etc.</source>
        <translation>變更工作時間、新增例外日期、設定時間格式等。</translation>
    </message>
    <message>
        <source>Scroll to task</source>
        <translation>捲動到任務</translation>
    </message>
    <message>
        <source>Move to the area on the view containing the task bar for the selected item.</source>
        <translation>將檢視移到選取項目的任務橫條所在區域。</translation>
    </message>
    <message>
        <source>Edit Resources</source>
        <translation>編輯資源</translation>
    </message>
    <message>
        <source>Can add resources or set resource information. &lt;br /&gt;                                      &lt;br /&gt; Resources can be anyone, or materials, costs, equipment, companies, etc. used to complete tasks.</source>
        <translation>可以新增資源或設定資源資訊。&lt;br /&gt;                                      &lt;br /&gt; 資源可以是完成任務所用的任何人員，或材料、成本、設備、公司等。</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>匯出 PDF</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>尋找</translation>
    </message>
    <message>
        <source>Find and replace the text in the document.</source>
        <translation>尋找及取代文件中的文字。</translation>
    </message>
    <message>
        <source>Spelling Check</source>
        <translation>拼字檢查</translation>
    </message>
    <message>
        <source>Check the spelling of text. &lt;br /&gt;</source>
        <translation>檢查文字的拼字。&lt;br /&gt;</translation>
    </message>
    <message>
        <source>These links closed a loop and were removed:</source>
        <translation>下列連結形成了循環，已被移除：</translation>
    </message>
    <message>
        <source>These tasks could not be placed after their predecessors: they would pass %1, the last date a task can take, and are held there:</source>
        <translation>下列任務無法排在其前置任務之後：它們會超過任務可用的最後日期 %1，因此停在該日期：</translation>
    </message>
    <message>
        <source>Portrait Orientation</source>
        <translation>直向</translation>
    </message>
    <message>
        <source>Landscape Orientation</source>
        <translation>橫向</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>份數：</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>More Print Setup...</source>
        <translation>更多列印設定...</translation>
    </message>
    <message>
        <source>Print your document.</source>
        <translation>列印您的文件。</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>印表機</translation>
    </message>
    <message>
        <source>Get your printer ready.</source>
        <translation>準備好您的印表機。</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>沒有印表機</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>無法使用</translation>
    </message>
    <message>
        <source>Printer Properties</source>
        <translation>印表機內容</translation>
    </message>
    <message>
        <source>Print to File</source>
        <translation>列印到檔案</translation>
    </message>
    <message>
        <source>Print to a PDF file instead of a printer.</source>
        <translation>列印到 PDF 檔案而非印表機。</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就緒</translation>
    </message>
    <message>
        <source>Printing paper size.</source>
        <translation>列印紙張大小。</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>紙張</translation>
    </message>
    <message>
        <source>8.5 in x 11 in </source>
        <translation>8.5 英吋 x 11 英吋 </translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Print property</source>
        <translation>列印內容</translation>
    </message>
    <message>
        <source>No printer available.</source>
        <translation>沒有可用的印表機。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>列印設定</translation>
    </message>
    <message>
        <source>Single page fits in the view.</source>
        <translation>單頁符合檢視。</translation>
    </message>
    <message>
        <source>The whole page matches the view.</source>
        <translation>整頁與檢視相符。</translation>
    </message>
    <message>
        <source>Page fits in view</source>
        <translation>頁面符合檢視</translation>
    </message>
    <message>
        <source>Page matches width of the view</source>
        <translation>頁面與檢視寬度相符</translation>
    </message>
    <message>
        <source>No document!</source>
        <translation>沒有文件！</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;Print Files (*.prn);;All Files (*.*)</source>
        <translation>PDF 檔案 (*.pdf);;列印檔案 (*.prn);;所有檔案 (*.*)</translation>
    </message>
    <message>
        <source>Nothing was printed: the chosen pages %1 to %2 lie past the last page of this print, page %3.</source>
        <translation>未列印任何內容：選取的第 %1 頁到第 %2 頁超出此列印的最後一頁（第 %3 頁）。</translation>
    </message>
    <message>
        <source>The print could not be written to %1.</source>
        <translation>無法將列印內容寫入 %1。</translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation>預覽...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Print All Pages</source>
        <translation>列印所有頁面</translation>
    </message>
    <message>
        <source>Print the entire document</source>
        <translation>列印整份文件</translation>
    </message>
    <message>
        <source>Print Current Page</source>
        <translation>列印目前頁面</translation>
    </message>
    <message>
        <source>Only print the preview page</source>
        <translation>只列印預覽頁面</translation>
    </message>
    <message>
        <source>Print Custom Range</source>
        <translation>自訂列印範圍</translation>
    </message>
    <message>
        <source>Enter specific pages to print</source>
        <translation>輸入要列印的頁碼</translation>
    </message>
    <message>
        <source>Collated</source>
        <translation>自動分頁</translation>
    </message>
    <message>
        <source>Uncollated</source>
        <translation>不自動分頁</translation>
    </message>
    <message>
        <source>Print the page you want.</source>
        <translation>列印您要的頁面。</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>從：</translation>
    </message>
    <message>
        <source>To</source>
        <translation>到</translation>
    </message>
    <message>
        <source>The previous page</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>The next page</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>The automatic recovery copy could not be saved.</source>
        <translation>無法儲存自動復原副本。</translation>
    </message>
    <message>
        <source>The settings and the recent file lists could not be saved.</source>
        <translation>無法儲存設定和最近使用的檔案清單。</translation>
    </message>
    <message>
        <source>The recovered file is in use by another Quillfern Tavloplan window.</source>
        <translation>復原的檔案正由另一個 Quillfern Tavloplan 視窗使用中。</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom out.</source>
        <translation>縮小檢視。</translation>
    </message>
    <message>
        <source>In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom in.</source>
        <translation>放大檢視。</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <translation>自動縮放</translation>
    </message>
    <message>
        <source>Check auto zoom, uncheck the value of the zoom.</source>
        <translation>勾選時自動縮放，取消勾選時使用縮放值。</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>展開</translation>
    </message>
    <message>
        <source>Expand the selected collapsed task.</source>
        <translation>展開選取的已摺疊任務。</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>摺疊</translation>
    </message>
    <message>
        <source>Collapse the selected expanded task.</source>
        <translation>摺疊選取的已展開任務。</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>全部展開</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>全部摺疊</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>欄位</translation>
    </message>
    <message>
        <source>The display position of the selectable column and the mobile column.</source>
        <translation>選擇要顯示的欄位並移動欄位的顯示位置。</translation>
    </message>
    <message>
        <source>Customize quick access toolbar.</source>
        <translation>自訂快速存取工具列。</translation>
    </message>
    <message>
        <source>Customize Quick Access Toolbar</source>
        <translation>自訂快速存取工具列</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>取消復原</translation>
    </message>
    <message>
        <source>Redo the previously undone action.</source>
        <translation>取消復原上一個已復原的動作。</translation>
    </message>
    <message>
        <source>Create a new document.</source>
        <translation>建立新文件。</translation>
    </message>
    <message>
        <source>Open an existing document.</source>
        <translation>開啟現有的文件。</translation>
    </message>
    <message>
        <source>Save the active document.</source>
        <translation>儲存目前的文件。</translation>
    </message>
    <message>
        <source>Print the active document.</source>
        <translation>列印目前的文件。</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>常用</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>報表</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>排程</translation>
    </message>
    <message>
        <source>Mobile Project</source>
        <translation>移動專案</translation>
    </message>
    <message>
        <source>Adjust the start and end dates for all tasks based on the new project start date.</source>
        <translation>依新的專案開始日期調整所有任務的開始和結束日期。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has been changed on disk since it was opened. Replace it with this project?</source>
        <translation>檔案「%1」在開啟後已於磁碟上變更。要以此專案取代它嗎？</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>行事曆</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>資源</translation>
    </message>
    <message>
        <source>Task Reports</source>
        <translation>任務報表</translation>
    </message>
    <message>
        <source>Critical task</source>
        <translation>要徑任務</translation>
    </message>
    <message>
        <source>Delayed tasks</source>
        <translation>延遲的任務</translation>
    </message>
    <message>
        <source>Tasks that is behind schedule</source>
        <translation>進度落後的任務</translation>
    </message>
    <message>
        <source>Milestone report</source>
        <translation>里程碑報表</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>資源</translation>
    </message>
    <message>
        <source>All resources information of the current project.</source>
        <translation>目前專案的所有資源資訊。</translation>
    </message>
    <message>
        <source>Summary of Resource</source>
        <translation>資源摘要</translation>
    </message>
    <message>
        <source>Overused Resource</source>
        <translation>過度配置的資源</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>成本</translation>
    </message>
    <message>
        <source>Control project cost by analyzing cost data and related reports.</source>
        <translation>分析成本資料和相關報表以控制專案成本。</translation>
    </message>
    <message>
        <source>Task cost overview</source>
        <translation>任務成本概觀</translation>
    </message>
    <message>
        <source>Task cost overrun</source>
        <translation>任務成本超支</translation>
    </message>
    <message>
        <source>Earned value report</source>
        <translation>實獲值報表</translation>
    </message>
    <message>
        <source>Crash flow</source>
        <translation>現金流量</translation>
    </message>
    <message>
        <source>Resource cost description</source>
        <translation>資源成本說明</translation>
    </message>
    <message>
        <source>Underway</source>
        <translation>進行中</translation>
    </message>
    <message>
        <source>Analyze your project schedule.</source>
        <translation>分析您的專案排程。</translation>
    </message>
    <message>
        <source>Quick access to your most recent report.</source>
        <translation>快速存取最近的報表。</translation>
    </message>
    <message>
        <source>Export the project to the desired format.</source>
        <translation>將專案匯出為所需的格式。</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>排序</translation>
    </message>
    <message>
        <source>Task Information</source>
        <translation>任務資訊</translation>
    </message>
    <message>
        <source>Critical Tasks</source>
        <translation>要徑任務</translation>
    </message>
    <message>
        <source>Tasks that will affect the project finish date and can&apos;t be delayed.</source>
        <translation>會影響專案完成日期、不能延遲的任務。</translation>
    </message>
    <message>
        <source>Delay Tasks</source>
        <translation>延遲的任務</translation>
    </message>
    <message>
        <source>Tasks that have been delayed in comparison with the current date.</source>
        <translation>與目前日期相比已延遲的任務。</translation>
    </message>
    <message>
        <source>Behind Tasks</source>
        <translation>落後的任務</translation>
    </message>
    <message>
        <source>Tasks whose finish date exceed their baseline finish date.</source>
        <translation>完成日期晚於其比較基準完成日期的任務。</translation>
    </message>
    <message>
        <source>Top Level Cost</source>
        <translation>最上層成本</translation>
    </message>
    <message>
        <source>Cost details of all top-level tasks.</source>
        <translation>所有最上層任務的成本明細。</translation>
    </message>
    <message>
        <source>Resource Cost</source>
        <translation>資源成本</translation>
    </message>
    <message>
        <source>The cost information of all the resources.</source>
        <translation>所有資源的成本資訊。</translation>
    </message>
    <message>
        <source>Task Work</source>
        <translation>任務工時</translation>
    </message>
    <message>
        <source>The total work, actual work and remaining work of all Subtasks.</source>
        <translation>所有子任務的總工時、實際工時和剩餘工時。</translation>
    </message>
    <message>
        <source>Resource Work</source>
        <translation>資源工時</translation>
    </message>
    <message>
        <source>The total work, actual work and remaining work of all work resources.</source>
        <translation>所有工時資源的總工時、實際工時和剩餘工時。</translation>
    </message>
    <message>
        <source>Task Allocation</source>
        <translation>任務分派</translation>
    </message>
    <message>
        <source>Description of task allocation.</source>
        <translation>任務分派說明。</translation>
    </message>
    <message>
        <source>Outline Level </source>
        <translation>大綱層級 </translation>
    </message>
    <message>
        <source>Show all levels</source>
        <translation>顯示所有層級</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>處理</translation>
    </message>
    <message>
        <source>Outline Level</source>
        <translation>大綱層級</translation>
    </message>
    <message>
        <source>Displays tasks to specify the number of levels at the outline level.</source>
        <translation>顯示指定大綱層級數以內的任務。</translation>
    </message>
    <message>
        <source>WaterMark</source>
        <translation>浮水印</translation>
    </message>
    <message>
        <source>Insert a watermark after the page content.&lt;br/&gt;&lt;br/&gt;                                      This is often used to indicate that a document should receive special treatment, such as confidentiality or special documents.</source>
        <translation>在頁面內容後方插入浮水印。&lt;br/&gt;&lt;br/&gt;                                      浮水印通常用來表示文件需要特殊處理，例如機密文件或特殊文件。</translation>
    </message>
    <message>
        <source>File Recovery</source>
        <translation>檔案復原</translation>
    </message>
    <message>
        <source>Show the file recovery dialog.</source>
        <translation>顯示檔案復原對話方塊。</translation>
    </message>
    <message>
        <source>Calculating Resource Usage</source>
        <translation>正在計算資源使用量</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>降階</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>升階</translation>
    </message>
    <message>
        <source>Mileston</source>
        <translation>里程碑</translation>
    </message>
    <message>
        <source>UnLink</source>
        <translation>取消連結</translation>
    </message>
    <message>
        <source>Column Hide/Show</source>
        <translation>隱藏/顯示欄位</translation>
    </message>
    <message>
        <source>Column Move</source>
        <translation>移動欄位</translation>
    </message>
    <message>
        <source>Column Size</source>
        <translation>欄寬</translation>
    </message>
    <message>
        <source>Replace Text</source>
        <translation>取代文字</translation>
    </message>
    <message>
        <source>Task Resource</source>
        <translation>任務資源</translation>
    </message>
    <message>
        <source>Document Resource</source>
        <translation>文件資源</translation>
    </message>
    <message>
        <source>Edit Hyperlink</source>
        <translation>編輯超連結</translation>
    </message>
    <message>
        <source>Document Change</source>
        <translation>文件變更</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>SetBaseLine</source>
        <translation>設定比較基準</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>識別碼</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成時間</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>工期</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>優先順序</translation>
    </message>
    <message>
        <source>Hyperlinks</source>
        <translation>超連結</translation>
    </message>
    <message>
        <source>Remaining Cost</source>
        <translation>剩餘成本</translation>
    </message>
    <message>
        <source>Early Start</source>
        <translation>最早開始時間</translation>
    </message>
    <message>
        <source>Early Finish</source>
        <translation>最早完成時間</translation>
    </message>
    <message>
        <source>Late Start</source>
        <translation>最晚開始時間</translation>
    </message>
    <message>
        <source>Late Finish</source>
        <translation>最晚完成時間</translation>
    </message>
    <message>
        <source>Early Slack</source>
        <translation>最早寬限時間</translation>
    </message>
    <message>
        <source>Late Slack</source>
        <translation>最晚寬限時間</translation>
    </message>
    <message>
        <source>Critical Path</source>
        <translation>要徑</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>Baseline Start</source>
        <translation>比較基準開始時間</translation>
    </message>
    <message>
        <source>Baseline Finish</source>
        <translation>比較基準完成時間</translation>
    </message>
    <message>
        <source>Baseline Cost</source>
        <translation>比較基準成本</translation>
    </message>
    <message>
        <source>Predecessors</source>
        <translation>前置任務</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Max Units</source>
        <translation>最大單位</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Standard Rate</source>
        <translation>標準費率</translation>
    </message>
    <message>
        <source>Overtime Rate</source>
        <translation>加班費率</translation>
    </message>
    <message>
        <source>Cost Per</source>
        <translation>每次使用成本</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>OverWork</source>
        <translation>加班工時</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>單位</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材料</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>設備</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>公司</translation>
    </message>
    <message>
        <source>Actual Work</source>
        <translation>實際工時</translation>
    </message>
    <message>
        <source>Actual Cost</source>
        <translation>實際成本</translation>
    </message>
    <message>
        <source>Remaining Work</source>
        <translation>剩餘工時</translation>
    </message>
    <message>
        <source>Add Up Work</source>
        <translation>累計工時</translation>
    </message>
    <message>
        <source>Add Up Cost</source>
        <translation>累計成本</translation>
    </message>
    <message>
        <source>Overallocation</source>
        <translation>過度配置</translation>
    </message>
    <message>
        <source>ASAP</source>
        <translation>急件</translation>
    </message>
    <message>
        <source>CONFIDENTIAL</source>
        <translation>機密</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>副本</translation>
    </message>
    <message>
        <source>DO NOT COPY</source>
        <translation>請勿複製</translation>
    </message>
    <message>
        <source>DRAFT</source>
        <translation>草稿</translation>
    </message>
    <message>
        <source>ORIGINAL</source>
        <translation>正本</translation>
    </message>
    <message>
        <source>Built-In 1</source>
        <translation>內建 1</translation>
    </message>
    <message>
        <source>Built-In 2</source>
        <translation>內建 2</translation>
    </message>
    <message>
        <source>Built-In 3</source>
        <translation>內建 3</translation>
    </message>
    <message>
        <source>Custom Watermark</source>
        <translation>自訂浮水印</translation>
    </message>
    <message>
        <source>Overwork</source>
        <translation>加班工時</translation>
    </message>
    <message>
        <source>Assignments</source>
        <translation>工作分派</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Work</source>
        <comment>the Home group of working hours</comment>
        <translation>工作</translation>
    </message>
    <message>
        <source>in an encoding not read here (UTF-8, UTF-16, UTF-32 and the single-byte Latin ones are)</source>
        <translation>使用了此處無法讀取的編碼（可讀取 UTF-8、UTF-16、UTF-32 及單位元組拉丁編碼）</translation>
    </message>
    <message>
        <source>The workbook carries no working time (holidays, working days and hours), and this plan&apos;s differs from the one it was written with. These tasks keep the durations, work and cost the workbook gives them; their finishes follow this plan&apos;s working time:</source>
        <translation>活頁簿不包含工作時間（假日、工作日與工作時數），而本計畫的工作時間與寫入它時的不同。下列任務保留活頁簿提供的工期、工時與成本；其完成時間依本計畫的工作時間排定：</translation>
    </message>
    <message>
        <source>Export failed! %1 could not be written: the temporary folder &quot;%2&quot; cannot be used.</source>
        <translation>匯出失敗！無法寫入 %1：無法使用暫存資料夾「%2」。</translation>
    </message>
    <message>
        <source>Export failed! %1 could not be written: the temporary folder &quot;%2&quot; does not exist.</source>
        <translation>匯出失敗！無法寫入 %1：暫存資料夾「%2」不存在。</translation>
    </message>
</context>
<context>
    <name>MdiButton</name>
    <message>
        <source>Close document</source>
        <translation>關閉文件</translation>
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
        <translation>確定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部儲存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>全部皆是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>全部皆否</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>略過</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>捨棄</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>還原預設值</translation>
    </message>
</context>
<context>
    <name>OfficeExport</name>
    <message>
        <source>Export failed! %1 could not be written: there was not enough memory to make it. The file that was there is as it was.</source>
        <translation>匯出失敗！無法寫入 %1：記憶體不足，無法產生該檔案。原有的檔案維持不變。</translation>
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
        <translation>匯出</translation>
    </message>
    <message>
        <source>Export failed! %1 could not be written.</source>
        <translation>匯出失敗！無法寫入 %1。</translation>
    </message>
</context>
<context>
    <name>PdfEtcPage</name>
    <message>
        <source>PDF Vector</source>
        <translation>PDF 向量</translation>
    </message>
    <message>
        <source>Format (*.pdf)...</source>
        <translation>格式 (*.pdf)...</translation>
    </message>
</context>
<context>
    <name>PrintSetupDialog</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Printer Paper: </source>
        <translation>印表機紙張： </translation>
    </message>
    <message>
        <source>Drawing Page: </source>
        <translation>繪圖頁面： </translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Print Zoom</source>
        <translation>列印縮放</translation>
    </message>
    <message>
        <source>Adjust to</source>
        <translation>調整為</translation>
    </message>
    <message>
        <source>Fit to</source>
        <translation>符合</translation>
    </message>
    <message>
        <source>Sheet(s)</source>
        <translation>頁</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Toggle Icon</source>
        <translation>切換圖示</translation>
    </message>
    <message>
        <source>Printer Paper: Letter, 8.5 X 11 in</source>
        <translation>印表機紙張：Letter，8.5 X 11 英吋</translation>
    </message>
    <message>
        <source>Drawing Page: Letter, 8.5 X 11 in</source>
        <translation>繪圖頁面：Letter，8.5 X 11 英吋</translation>
    </message>
</context>
<context>
    <name>PrintZoomView</name>
    <message>
        <source>Drawing Page</source>
        <translation>繪圖頁面</translation>
    </message>
    <message>
        <source>Print Paper</source>
        <translation>列印紙張</translation>
    </message>
</context>
<context>
    <name>ProjectPage</name>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>季</translation>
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
        <translation>工作日</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>開始日期：</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>結束日期：</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>工期：</translation>
    </message>
    <message>
        <source>Baseline Cost:</source>
        <translation>比較基準成本：</translation>
    </message>
    <message>
        <source>Total Cost:</source>
        <translation>總成本：</translation>
    </message>
    <message>
        <source>Residual Cost:</source>
        <translation>剩餘成本：</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>擷取螢幕色彩(&amp;P)</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>季</translation>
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
        <translation>工作日</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>系統預設</translation>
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
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>RefreshWidget</name>
    <message>
        <source>Can not connect!</source>
        <translation>無法連線！</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
</context>
<context>
    <name>RegistDialog</name>
    <message>
        <source>Sign up</source>
        <translation>註冊</translation>
    </message>
    <message>
        <source>Account sign up</source>
        <translation>帳戶註冊</translation>
    </message>
    <message>
        <source>Email account</source>
        <translation>電子郵件帳戶</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Password again</source>
        <translation>再次輸入密碼</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>註冊</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The email has been sent successfully.
Please go to your mailbox to activate immediately.</source>
        <translation>電子郵件已成功傳送。
請立即前往您的信箱啟用帳戶。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>RemoveBaselineDialog</name>
    <message>
        <source>Remove Baseline</source>
        <translation>移除比較基準</translation>
    </message>
    <message>
        <source>No baseline is set for the current project.</source>
        <translation>目前的專案未設定比較基準。</translation>
    </message>
    <message>
        <source>No baseline is set for the current task.</source>
        <translation>目前的任務未設定比較基準。</translation>
    </message>
    <message>
        <source>Unselected task.</source>
        <translation>未選取任務。</translation>
    </message>
</context>
<context>
    <name>ReportsView</name>
    <message>
        <source>All visible columns of tasks.</source>
        <translation>任務的所有可見欄位。</translation>
    </message>
    <message>
        <source>All resources information of the current project.</source>
        <translation>目前專案的所有資源資訊。</translation>
    </message>
    <message>
        <source>Tasks that will affect the project finish date and can&apos;t be delayed.</source>
        <translation>會影響專案完成日期、不能延遲的任務。</translation>
    </message>
    <message>
        <source>Tasks that have been delayed in comparison with the current date.</source>
        <translation>與目前日期相比已延遲的任務。</translation>
    </message>
    <message>
        <source>Tasks whose finish date exceed their baseline finish date.</source>
        <translation>完成日期晚於其比較基準完成日期的任務。</translation>
    </message>
    <message>
        <source>Cost details of all top-level tasks.</source>
        <translation>所有最上層任務的成本明細。</translation>
    </message>
    <message>
        <source>The cost information of all the resources.</source>
        <translation>所有資源的成本資訊。</translation>
    </message>
    <message>
        <source>The total work, actual work and remaining work of all Subtasks.</source>
        <translation>所有子任務的總工時、實際工時和剩餘工時。</translation>
    </message>
    <message>
        <source>The total work, actual work and remaining work of all work resources.</source>
        <translation>所有工時資源的總工時、實際工時和剩餘工時。</translation>
    </message>
    <message>
        <source>Description of task allocation.</source>
        <translation>任務分派說明。</translation>
    </message>
    <message>
        <source>Actual Cost</source>
        <translation>實際成本</translation>
    </message>
    <message>
        <source>Remaining Cost</source>
        <translation>剩餘成本</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>成本</translation>
    </message>
    <message>
        <source>Baseline Cost</source>
        <translation>比較基準成本</translation>
    </message>
    <message>
        <source>Cost Variance</source>
        <translation>成本差異</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>工時</translation>
    </message>
    <message>
        <source>Actual Work</source>
        <translation>實際工時</translation>
    </message>
    <message>
        <source>Usage Count</source>
        <translation>使用次數</translation>
    </message>
    <message>
        <source>Cost Per</source>
        <translation>每次使用成本</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成時間</translation>
    </message>
    <message>
        <source>Remaining Work</source>
        <translation>剩餘工時</translation>
    </message>
</context>
<context>
    <name>ResourceDialog</name>
    <message>
        <source>Resource</source>
        <translation>資源</translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation>新增列</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>刪除列</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Default currency unit:</source>
        <translation>預設貨幣單位：</translation>
    </message>
    <message>
        <source>resource</source>
        <translation>資源</translation>
    </message>
    <message>
        <source>Resource name can&apos;t be empty.</source>
        <translation>資源名稱不可為空白。</translation>
    </message>
    <message>
        <source>Resource name can&apos;t be repeated.</source>
        <translation>資源名稱不可重複。</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>天</translation>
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
        <translation>顯示今日線</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Calculating Resource Usage</source>
        <translation>正在計算資源使用量</translation>
    </message>
</context>
<context>
    <name>ResourceTableView</name>
    <message>
        <source>Hide Column</source>
        <translation>隱藏欄位</translation>
    </message>
    <message>
        <source>Manage Column</source>
        <translation>管理欄位</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>未分派</translation>
    </message>
</context>
<context>
    <name>ResourceTableWidget</name>
    <message>
        <source>resource%1</source>
        <translation>資源%1</translation>
    </message>
</context>
<context>
    <name>Ribbon::RibbonBackstageView</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>RibbonWindow</name>
    <message>
        <source>Minimize the Ribbon</source>
        <translation>最小化功能區</translation>
    </message>
    <message>
        <source>Show only the tab names on the Ribbon</source>
        <translation>在功能區上只顯示索引標籤名稱</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>動畫</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>DPI Aware (new)</source>
        <translation>DPI 感知（新）</translation>
    </message>
    <message>
        <source>Show Below the Ribbon</source>
        <translation>在功能區下方顯示</translation>
    </message>
    <message>
        <source>Show Above the Ribbon</source>
        <translation>在功能區上方顯示</translation>
    </message>
    <message>
        <source>Common Customization</source>
        <translation>常用自訂</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>Save failed. You do not have enough access privileges to create the file.</source>
        <translation>儲存失敗。您沒有建立此檔案所需的存取權限。</translation>
    </message>
    <message>
        <source>Save failed. The disk or folder is read-only (a read-only file system).</source>
        <translation>儲存失敗。磁碟或資料夾為唯讀（唯讀檔案系統）。</translation>
    </message>
    <message>
        <source>Save failed. There is not enough free space on the disk.</source>
        <translation>儲存失敗。磁碟上的可用空間不足。</translation>
    </message>
    <message>
        <source>Save failed. The file would be larger than the disk or the system allows.</source>
        <translation>儲存失敗。檔案將超過磁碟或系統允許的大小。</translation>
    </message>
    <message>
        <source>Save failed. The folder &quot;%1&quot; does not exist.</source>
        <translation>儲存失敗。資料夾「%1」不存在。</translation>
    </message>
    <message>
        <source>Save failed. A folder of the same name is in the way.</source>
        <translation>儲存失敗。有一個同名的資料夾。</translation>
    </message>
    <message>
        <source>Save failed. The file name is longer than the system allows.</source>
        <translation>儲存失敗。檔案名稱超過系統允許的長度。</translation>
    </message>
    <message>
        <source>Save failed. The file could not be written.</source>
        <translation>儲存失敗。無法寫入檔案。</translation>
    </message>
    <message>
        <source>Save failed. The project is too large to be saved as one package: its tasks take %1, and a package holds at most %2.</source>
        <translation>儲存失敗。專案太大，無法儲存為一個套件：其任務占用 %1，而一個套件最多容納 %2。</translation>
    </message>
    <message>
        <source>Save failed. A text in the project (a task&apos;s notes, say) is longer than a file may hold: at most %1.</source>
        <translation>儲存失敗。專案中的某段文字（例如任務備註）超過檔案所能容納的長度：最多 %1。</translation>
    </message>
    <message>
        <source>Save failed. There was not enough memory to write the file. Nothing was written, and the file that was there is as it was.</source>
        <translation>儲存失敗。記憶體不足，無法寫入檔案。未寫入任何內容，原有的檔案維持不變。</translation>
    </message>
    <message>
        <source>Save failed. The outline is %1 levels deep, and Microsoft Project XML is written for at most %2 levels. Outdent the deepest tasks, or save the project as a Tavloplan package (.tlpx).</source>
        <translation>儲存失敗。大綱深度為 %1 層，而 Microsoft Project XML 最多只能寫入 %2 層。請將最深層的任務升階，或將專案儲存為 Tavloplan 套件 (.tlpx)。</translation>
    </message>
</context>
<context>
    <name>SetBaselineDialog</name>
    <message>
        <source>Set Baseline</source>
        <translation>設定比較基準</translation>
    </message>
    <message>
        <source>The baseline has been set at %1.&lt;br/&gt; Are you sure you want to overwrite the data in this baseline?</source>
        <translation>已於 %1 設定比較基準。&lt;br/&gt; 確定要覆寫此比較基準中的資料嗎？</translation>
    </message>
    <message>
        <source>Quillfern Tavloplan</source>
        <translation>Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Unselected task.</source>
        <translation>未選取任務。</translation>
    </message>
</context>
<context>
    <name>ShapeWidget</name>
    <message>
        <source>More Colors</source>
        <translation>其他色彩</translation>
    </message>
    <message>
        <source>Hatch:</source>
        <translation>圖樣：</translation>
    </message>
    <message>
        <source>Foreground:</source>
        <translation>前景色彩：</translation>
    </message>
    <message>
        <source>Critical Path</source>
        <translation>要徑</translation>
    </message>
    <message>
        <source>Display Delay Tasks</source>
        <translation>顯示延遲的任務</translation>
    </message>
    <message>
        <source>Shade/Tint:</source>
        <translation>濃淡：</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>透明度：</translation>
    </message>
</context>
<context>
    <name>SpellCheckWidget</name>
    <message>
        <source>Spelling Check</source>
        <translation>拼字檢查</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Ignore once</source>
        <translation>略過一次</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>略過</translation>
    </message>
    <message>
        <source>Add to dictionary</source>
        <translation>新增至字典</translation>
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
        <translation>缺少字典 %1。</translation>
    </message>
    <message>
        <source>The words added to the dictionary could not be saved.</source>
        <translation>無法儲存新增至字典的單字。</translation>
    </message>
    <message>
        <source>Finished, nothing suspicious found.</source>
        <translation>檢查完成，未發現可疑之處。</translation>
    </message>
    <message>
        <source>Not in dictionary: </source>
        <translation>字典中沒有： </translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>完成！</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Version: </source>
        <translation>版本： </translation>
    </message>
    <message>
        <source>Copyright %1 Quillfern. All rights reserved.</source>
        <translation>版權所有 %1 Quillfern。保留一切權利。</translation>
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
        <translation>Tavloplan 已在執行中但沒有回應。請關閉執行中的 Tavloplan，若已停止回應則將其結束，然後重新啟動。</translation>
    </message>
</context>
<context>
    <name>StylePage</name>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>佈景主題</translation>
    </message>
</context>
<context>
    <name>TLDocument</name>
    <message>
        <source>too large: it holds a value, text or tag longer than %1 (a picture&apos;s data %2), or a tag of more than %3 attributes, the most the program reads</source>
        <translation>太大：其中含有超過 %1 的值、文字或標籤（圖片資料為 %2），或含有超過 %3 個屬性的標籤，超出本程式讀取的上限</translation>
    </message>
    <message>
        <source>too deep: its elements nest more than %1 levels deep, the most the program reads</source>
        <translation>巢狀太深：其元素巢狀超過 %1 層，超出本程式讀取的上限</translation>
    </message>
    <message>
        <source>too large: it is larger than %1, the most a Microsoft Project XML file may be</source>
        <translation>太大：超過 %1，即 Microsoft Project XML 檔案的大小上限</translation>
    </message>
    <message>
        <source>too large: it holds more than %1 tasks, the most a Microsoft Project XML file of this size may hold (%2, or one for each %3 bytes of a larger file)</source>
        <translation>太大：其中含有超過 %1 個工作，即此大小的 Microsoft Project XML 檔案可容納的上限（%2 個，或較大檔案每 %3 位元組一個）</translation>
    </message>
    <message>
        <source>too large: its parts other than tasks and assignments hold more than %1 elements and texts, the most a Microsoft Project XML file of this size may hold (%2, or one for each %3 bytes of a larger file)</source>
        <translation>太大：其工作和指派以外的部分含有超過 %1 個元素和文字，即此大小的 Microsoft Project XML 檔案可容納的上限（%2 個，或較大檔案每 %3 位元組一個）</translation>
    </message>
    <message>
        <source>too large: a tag carries more than %1 attributes, the most a tag of Microsoft Project XML may carry</source>
        <translation>太大：某個標籤帶有超過 %1 個屬性，即 Microsoft Project XML 標籤可帶的上限</translation>
    </message>
    <message>
        <source>too large: its document part holds more than %1 elements, the most a package of this size may hold (%2 for each byte of the package)</source>
        <translation>太大：其文件組件含有超過 %1 個元素，即此大小的套件可容納的上限（套件的每個位元組 %2 個）</translation>
    </message>
    <message>
        <source>too large: its document part unpacks to more than %1 plus %2 bytes for each byte it is packed in and %3 for each element it holds, the most a part may unpack to</source>
        <translation>太大：其文件組件解壓縮後超過 %1 加上每個壓縮位元組 %2 位元組及每個所含元素 %3 之和，即組件解壓縮後的上限</translation>
    </message>
    <message>
        <source>too large: its document part unpacks to more than %1, the most a part may be</source>
        <translation>太大：其文件組件解壓縮後超過 %1，即組件的上限</translation>
    </message>
</context>
<context>
    <name>TLTaskEdits</name>
    <message>
        <source>&quot;%1&quot; is not a percentage. Type a number from 0 to 100, such as 50.</source>
        <translation>「%1」不是百分比。請輸入 0 到 100 之間的數字，例如 50。</translation>
    </message>
    <message>
        <source>The tasks on the clipboard could not be read.</source>
        <translation>無法讀取剪貼簿上的任務。</translation>
    </message>
    <message>
        <source>The clipboard holds more data than one paste takes (at most %1 MB).</source>
        <translation>剪貼簿中的資料超過一次貼上所能接受的量（最多 %1 MB）。</translation>
    </message>
    <message>
        <source>The clipboard holds more tasks than one paste takes (at most %1). Copy and paste them in parts.</source>
        <translation>剪貼簿中的任務超過一次貼上所能接受的數量（最多 %1 個）。請分批複製和貼上。</translation>
    </message>
    <message>
        <source>There is not enough memory to paste these tasks. Nothing was pasted.</source>
        <translation>記憶體不足，無法貼上這些任務。未貼上任何內容。</translation>
    </message>
    <message>
        <source>The clipboard holds more elements than one paste takes (at most %1 elements and %2 attribute values). Copy and paste them in parts.</source>
        <translation>剪貼簿中的元素超過一次貼上所能接受的數量（最多 %1 個元素和 %2 個屬性值）。請分批複製並貼上。</translation>
    </message>
    <message>
        <source>The tasks on the clipboard are written in an encoding that is not read (UTF-8, UTF-16, UTF-32 and the single-byte Latin ones are).</source>
        <translation>剪貼簿中的任務使用了無法讀取的編碼（可讀取 UTF-8、UTF-16、UTF-32 及單位元組拉丁編碼）。</translation>
    </message>
    <message>
        <source>The clipboard holds more attribute values than one paste takes (at most %1). Copy and paste them in parts.</source>
        <translation>剪貼簿中的屬性值超過一次貼上所能接受的數量（最多 %1 個）。請分批複製並貼上。</translation>
    </message>
    <message>
        <source>The data on the clipboard nests its elements more than %1 levels deep, the most the program reads. Nothing was pasted.</source>
        <translation>剪貼簿中的資料元素巢狀超過 %1 層，超出本程式讀取的上限。未貼上任何內容。</translation>
    </message>
    <message>
        <source>The data on the clipboard holds a value, text or tag longer than %1, or a tag of more than %2 attributes, the most the program reads. Nothing was pasted.</source>
        <translation>剪貼簿中的資料含有超過 %1 的值、文字或標籤，或含有超過 %2 個屬性的標籤，超出本程式讀取的上限。未貼上任何內容。</translation>
    </message>
</context>
<context>
    <name>TaskCycleDialog</name>
    <message>
        <source>Task Cycle</source>
        <translation>任務週期</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Night Shift</source>
        <translation>夜班</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 小時</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>每週</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>每年</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Task Cycle:</source>
        <translation>任務週期：</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>工期：</translation>
    </message>
    <message>
        <source>Workday</source>
        <translation>工作日</translation>
    </message>
    <message>
        <source>Recurrence Interval is</source>
        <translation>重複間隔為</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>開始時間：</translation>
    </message>
    <message>
        <source>To</source>
        <translation>到</translation>
    </message>
    <message>
        <source>Calendar:</source>
        <translation>行事曆：</translation>
    </message>
    <message>
        <source>The resource schedule is ignored when scheduling this schedule</source>
        <translation>排程此任務時忽略資源行事曆</translation>
    </message>
    <message>
        <source>Recurrence Pattern</source>
        <translation>重複模式</translation>
    </message>
    <message>
        <source>Recurrence Range</source>
        <translation>重複範圍</translation>
    </message>
    <message>
        <source>Schedule this task to all calendars</source>
        <translation>將此任務排程到所有行事曆</translation>
    </message>
</context>
<context>
    <name>TaskPage</name>
    <message>
        <source>Task</source>
        <translation>任務</translation>
    </message>
    <message>
        <source>Assign Resource</source>
        <translation>指派資源</translation>
    </message>
    <message>
        <source>Priority %1</source>
        <translation>優先順序 %1</translation>
    </message>
    <message>
        <source>Milestone</source>
        <translation>里程碑</translation>
    </message>
    <message>
        <source>Coexist with a bar chart</source>
        <translation>與橫條圖並存</translation>
    </message>
    <message>
        <source>Display Critical Path</source>
        <translation>顯示要徑</translation>
    </message>
    <message>
        <source>Display Delay Tasks</source>
        <translation>顯示延遲的任務</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>季</translation>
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
        <translation>工作日</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>優先順序：</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>進度：</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>開始日期：</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>結束日期：</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>工期：</translation>
    </message>
    <message>
        <source>Duplicate task name! &lt;br/&gt;Do you want to continue using duplicate task name?</source>
        <translation>任務名稱重複！&lt;br/&gt;要繼續使用重複的任務名稱嗎？</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Set Reminders</source>
        <translation>設定提醒</translation>
    </message>
    <message>
        <source>Make sure the front task is complete.</source>
        <translation>請確認前置任務已完成。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Tavloplan</source>
        <translation>Tavloplan</translation>
    </message>
    <message>
        <source>Edit Resources</source>
        <translation>編輯資源</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>資源</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>單位</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>工時</translation>
    </message>
</context>
<context>
    <name>TextWidget</name>
    <message>
        <source>more Colors</source>
        <translation>其他色彩</translation>
    </message>
    <message>
        <source>Add text inside</source>
        <translation>在內部加入文字</translation>
    </message>
    <message>
        <source>Add text after</source>
        <translation>在後方加入文字</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>粗斜體</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜體</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>色彩：</translation>
    </message>
</context>
<context>
    <name>ThemeButton</name>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
</context>
<context>
    <name>ThemeWidget</name>
    <message>
        <source>Theme</source>
        <translation>佈景主題</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色彩</translation>
    </message>
    <message>
        <source>Connector</source>
        <translation>連接線</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>類型：</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>色彩：</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>線條寬度：</translation>
    </message>
    <message>
        <source>Rounding Size:</source>
        <translation>圓角大小：</translation>
    </message>
    <message>
        <source>More Colors</source>
        <translation>其他色彩</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>商務</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>經典</translation>
    </message>
    <message>
        <source>Dream</source>
        <translation>夢幻</translation>
    </message>
    <message>
        <source>Fleeting Time</source>
        <translation>流年</translation>
    </message>
    <message>
        <source>Blues</source>
        <translation>藍調</translation>
    </message>
    <message>
        <source>Sunny</source>
        <translation>陽光</translation>
    </message>
    <message>
        <source>Lively</source>
        <translation>活力</translation>
    </message>
    <message>
        <source>Grace</source>
        <translation>優雅</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>Software Update Notice</source>
        <translation>軟體更新通知</translation>
    </message>
    <message>
        <source>A new version of Tavlo Sketch (V%1) is available.Vew&lt;a href = &quot;%2&quot;&gt;version history&lt;/a&gt;.</source>
        <translation>Tavlo Sketch 有新版本 (V%1) 可供使用。檢視&lt;a href = &quot;%2&quot;&gt;版本歷程記錄&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>立即更新</translation>
    </message>
</context>
<context>
    <name>WaterMarkDialog</name>
    <message>
        <source>No watermark</source>
        <translation>無浮水印</translation>
    </message>
    <message>
        <source>Picture watermark</source>
        <translation>圖片浮水印</translation>
    </message>
    <message>
        <source>Text watermark</source>
        <translation>文字浮水印</translation>
    </message>
    <message>
        <source>Select picture...</source>
        <translation>選取圖片...</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>縮放：</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰階</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>文字：</translation>
    </message>
    <message>
        <source>ASAP</source>
        <translation>急件</translation>
    </message>
    <message>
        <source>CONFIDENTIAL</source>
        <translation>機密</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>副本</translation>
    </message>
    <message>
        <source>DONOTCOPY</source>
        <translation>請勿複製</translation>
    </message>
    <message>
        <source>DRAFT</source>
        <translation>草稿</translation>
    </message>
    <message>
        <source>ORIGINAL</source>
        <translation>正本</translation>
    </message>
    <message>
        <source>PERSONAL</source>
        <translation>個人</translation>
    </message>
    <message>
        <source>SAMPLE</source>
        <translation>樣本</translation>
    </message>
    <message>
        <source>TOPSECREF</source>
        <translation>極機密</translation>
    </message>
    <message>
        <source>URGENT</source>
        <translation>緊急</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>色彩：</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>選取色彩</translation>
    </message>
    <message>
        <source>Semitransparent</source>
        <translation>半透明</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>版面配置</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation>對角</translation>
    </message>
    <message>
        <source>more Colors</source>
        <translation>其他色彩</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Select Picture</source>
        <translation>選取圖片</translation>
    </message>
    <message>
        <source>Watermark (*.png *.jpg *.bmp *.jpeg)</source>
        <translation>浮水印 (*.png *.jpg *.bmp *.jpeg)</translation>
    </message>
</context>
<context>
    <name>WordDialog</name>
    <message>
        <source>Quillfern Tavloplan Map Word</source>
        <translation>Quillfern Tavloplan 對應到 Word</translation>
    </message>
    <message>
        <source>Word Map Quillfern Tavloplan</source>
        <translation>Word 對應到 Quillfern Tavloplan</translation>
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
        <translation>沒有要匯出的專案或檔案名稱。</translation>
    </message>
    <message>
        <source>The project has more rows than an Excel 97-2003 worksheet holds (65,535). Save it as an Excel workbook (.xlsx) instead.</source>
        <translation>專案的列數超過 Excel 97-2003 工作表所能容納的列數 (65,535)。請改存為 Excel 活頁簿 (.xlsx)。</translation>
    </message>
    <message>
        <source>The sheet &quot;%1&quot; could not be added to the workbook.</source>
        <translation>無法將工作表「%1」加入活頁簿。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>無法寫入檔案「%1」。</translation>
    </message>
    <message>
        <source>The task of %1</source>
        <translation>第 %1 層任務</translation>
    </message>
    <message>
        <source>Predecessors</source>
        <translation>前置任務</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file that can be read.</source>
        <translation>「%1」不是可讀取的檔案。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read as an Excel 97-2003 workbook (.xls): it is missing or damaged.</source>
        <translation>無法將檔案「%1」當作 Excel 97-2003 活頁簿 (.xls) 讀取：檔案不存在或已損毀。</translation>
    </message>
    <message>
        <source>There is no file to open.</source>
        <translation>沒有要開啟的檔案。</translation>
    </message>
    <message>
        <source>There is no project or no file to import.</source>
        <translation>沒有要匯入的專案或檔案。</translation>
    </message>
</context>
<context>
    <name>XLSXDataEngine</name>
    <message>
        <source>There is no project or no folder to export to.</source>
        <translation>沒有要匯出的專案或資料夾。</translation>
    </message>
    <message>
        <source>The workbook could not be written into &quot;%1&quot;.</source>
        <translation>無法將活頁簿寫入「%1」。</translation>
    </message>
    <message>
        <source>The part %1 of &quot;%2&quot; cannot be read: it is damaged, is no XML text, or unpacks to more than the %3 MiB this import reads from one workbook.</source>
        <translation>無法讀取「%2」的組件 %1：它已損毀、不是 XML 文字，或解壓縮後超過此匯入從一本活頁簿讀取的 %3 MiB 上限。</translation>
    </message>
    <message>
        <source>The part %1 of &quot;%2&quot; holds a value or text longer than the %3 MiB this import reads as one, or a tag of more than %4 attributes.</source>
        <translation>「%2」的組件 %1 含有超過此匯入單次讀取上限 %3 MiB 的值或文字，或含有超過 %4 個屬性的標籤。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not an Excel workbook (.xlsx): it is missing, damaged, or has no workbook part.</source>
        <translation>檔案「%1」不是 Excel 活頁簿 (.xlsx)：檔案不存在、已損毀或沒有活頁簿組件。</translation>
    </message>
    <message>
        <source>The workbook part of &quot;%1&quot; cannot be read: %2</source>
        <translation>無法讀取「%1」的活頁簿組件：%2</translation>
    </message>
    <message>
        <source>The workbook relationships of &quot;%1&quot; cannot be read: %2</source>
        <translation>無法讀取「%1」的活頁簿關聯：%2</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; names a worksheet that it does not hold.</source>
        <translation>活頁簿「%1」指向一個它並未包含的工作表。</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; names a part outside its package.</source>
        <translation>活頁簿「%1」指向其套件以外的組件。</translation>
    </message>
    <message>
        <source>The shared strings of &quot;%1&quot; cannot be read: %2</source>
        <translation>無法讀取「%1」的共用字串：%2</translation>
    </message>
    <message>
        <source>The worksheet %1 of &quot;%2&quot; is missing.</source>
        <translation>「%2」的工作表 %1 遺失。</translation>
    </message>
    <message>
        <source>a row number out of range</source>
        <translation>列號超出範圍</translation>
    </message>
    <message>
        <source>more text in its cells than this import reads from a workbook of its size</source>
        <translation>儲存格中的文字超過此匯入對該大小活頁簿所讀取的上限</translation>
    </message>
    <message>
        <source>more than %1 cells, beyond what this import reads</source>
        <translation>超過 %1 個儲存格，超出此匯入的讀取範圍</translation>
    </message>
    <message>
        <source>The worksheet %1 of &quot;%2&quot; cannot be read: %3</source>
        <translation>無法讀取「%2」的工作表 %1：%3</translation>
    </message>
    <message>
        <source>There is no project to import into.</source>
        <translation>沒有可匯入的專案。</translation>
    </message>
    <message>
        <source>document type declarations are not accepted</source>
        <translation>不接受文件類型宣告</translation>
    </message>
    <message>
        <source>more than %1 namespace declarations in scope, where workbooks declare a handful</source>
        <translation>範圍中有超過 %1 個命名空間宣告，而活頁簿通常只宣告幾個</translation>
    </message>
    <message>
        <source>The part %1 of &quot;%2&quot; cannot be read: %3</source>
        <translation>無法讀取「%2」的組件 %1：%3</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; is damaged: it names the part %2, which is missing from its archive.</source>
        <translation>活頁簿「%1」已損毀：它參照了組件 %2，但其封存檔中缺少該組件。</translation>
    </message>
    <message>
        <source>The styles of &quot;%1&quot; cannot be read: %2</source>
        <translation>無法讀取「%1」的樣式：%2</translation>
    </message>
    <message>
        <source>the cell %1%2 refers to shared string %3, which the workbook does not hold (it holds %4): the file is damaged</source>
        <translation>儲存格 %1%2 參照了共用字串 %3，但活頁簿中沒有（活頁簿中只有 %4 個）：檔案已損毀</translation>
    </message>
    <message>
        <source>elements nested more than %1 levels deep, where workbooks nest a handful</source>
        <translation>元素巢狀超過 %1 層，而活頁簿通常只巢狀幾層</translation>
    </message>
    <message>
        <source>The part %1 of &quot;%2&quot; unpacks to more than %3 plus %4 bytes for each byte it is packed in and %5 for each element it holds, the most a part may unpack to.</source>
        <translation>「%2」的組件 %1 解壓縮後超過 %3 加上每個壓縮位元組 %4 位元組及每個所含元素 %5 之和，即組件解壓縮後的上限。</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutTavloDialog</name>
    <message>
        <source>About Quillfern Tavloplan</source>
        <translation>关于 Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Release Date: </source>
        <translation>发布日期： </translation>
    </message>
    <message>
        <source>Product Home:</source>
        <translation>产品主页：</translation>
    </message>
    <message>
        <source>Support Email:</source>
        <translation>支持邮箱：</translation>
    </message>
    <message>
        <source>For more information, please visit:</source>
        <translation>更多信息，请访问：</translation>
    </message>
    <message>
        <source>Copyright © 2021-%1 Quillfern. All rights reserved.</source>
        <translation>版权所有 © 2021-%1 Quillfern。保留所有权利。</translation>
    </message>
</context>
<context>
    <name>Baseline</name>
    <message>
        <source>Complete project</source>
        <translation>整个项目</translation>
    </message>
    <message>
        <source>Selected task</source>
        <translation>选定的任务</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>范围：</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Baseline</source>
        <translation>比较基准</translation>
    </message>
    <message>
        <source> (Last saved </source>
        <translation> （上次保存于 </translation>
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
        <translation>拾取屏幕颜色</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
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
        <translation>管理列</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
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
        <translation>全选</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>全部取消选择</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>前置任务</translation>
    </message>
    <message>
        <source>From Quillfern Tavloplan:</source>
        <translation>来自 Quillfern Tavloplan：</translation>
    </message>
    <message>
        <source>From %1:</source>
        <translation>来自 %1：</translation>
    </message>
    <message>
        <source>Map to %1:</source>
        <translation>映射到 %1：</translation>
    </message>
    <message>
        <source>Map to Quillfern Tavloplan:</source>
        <translation>映射到 Quillfern Tavloplan：</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>修改映射</translation>
    </message>
    <message>
        <source>Already exists in this map.&lt;br&gt; Are you sure you want to modify it?</source>
        <translation>此映射中已存在。&lt;br&gt; 确定要修改吗？</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Must map at least ID, Task, Start, Finish columns!</source>
        <translation>至少须映射 ID、任务、开始时间和完成时间列！</translation>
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
        <translation>时间段重叠，请更改范围。</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
</context>
<context>
    <name>DockTitleBar</name>
    <message>
        <source>Show Pannel</source>
        <translation>显示面板</translation>
    </message>
    <message>
        <source>Hide Pannel</source>
        <translation>隐藏面板</translation>
    </message>
</context>
<context>
    <name>DurationText</name>
    <message>
        <source>&quot;%1&quot; is not a duration. Type a number, such as 3.</source>
        <translation>“%1”不是工期。请输入一个数字，例如 3。</translation>
    </message>
    <message>
        <source>A duration cannot be negative.</source>
        <translation>工期不能为负数。</translation>
    </message>
    <message>
        <source>A duration can be at most %1 %2.</source>
        <translation>工期最多为 %1 %2。</translation>
    </message>
</context>
<context>
    <name>ExcelDialog</name>
    <message>
        <source>Quillfern Tavloplan Map Excel</source>
        <translation>Quillfern Tavloplan 映射到 Excel</translation>
    </message>
    <message>
        <source>Excel Map Quillfern Tavloplan</source>
        <translation>Excel 映射到 Quillfern Tavloplan</translation>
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
        <translation>日期范围重叠，请更改范围。</translation>
    </message>
</context>
<context>
    <name>ExternalOpener</name>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>文件“%1”不存在。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a program and will not be run. Open the folder that holds it?</source>
        <translation>“%1”是一个程序，不会被运行。要打开它所在的文件夹吗？</translation>
    </message>
    <message>
        <source>The address is not valid.</source>
        <translation>地址无效。</translation>
    </message>
    <message>
        <source>Addresses of the kind &quot;%1&quot; are not opened.</source>
        <translation>不会打开“%1”类型的地址。</translation>
    </message>
    <message>
        <source>No program on this computer could open &quot;%1&quot;.</source>
        <translation>此计算机上没有程序能打开“%1”。</translation>
    </message>
</context>
<context>
    <name>FileRecoveryDialog</name>
    <message>
        <source>File recovery</source>
        <translation>文件恢复</translation>
    </message>
    <message>
        <source>Quillfern Tavloplan terminated abnormally. The following files have been recovered.</source>
        <translation>Quillfern Tavloplan 意外终止。以下文件已恢复。</translation>
    </message>
    <message>
        <source>&lt;p&gt;Quillfern Tavloplan has automatically recovered the following files. Save the ones you wish to keep.&lt;/p&gt;                                &lt;p&gt;Available files:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Quillfern Tavloplan 已自动恢复以下文件。请保存您要保留的文件。&lt;/p&gt;                                &lt;p&gt;可用文件：&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>全不选</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Delete Recovery Files</source>
        <translation>删除恢复文件</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>确定要删除该文件吗？</translation>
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
        <translation>确定要删除所有文件吗？</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>Quillfern Tavloplan XML Files (*.tlpx)</source>
        <translation>Quillfern Tavloplan XML 文件 (*.tlpx)</translation>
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
        <translation>Microsoft Project XML 文件 (*.xml)</translation>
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
        <translation>查找和替换</translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation>替换为：</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>区分大小写</translation>
    </message>
    <message>
        <source>Whole words only</source>
        <translation>全字匹配</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>查找上一个</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>查找下一个</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>全部替换</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>查找内容：</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>列：</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>所有列</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Set Reminders</source>
        <translation>设置提醒</translation>
    </message>
    <message>
        <source>Make sure the front task is complete.</source>
        <translation>请确认前置任务已完成。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>We&apos;re finished searching the page.</source>
        <translation>已完成对页面的搜索。</translation>
    </message>
    <message>
        <source>Could not find what you are looking for!</source>
        <translation>找不到要查找的内容！</translation>
    </message>
    <message>
        <source>Can&apos;t find what you want to replace!</source>
        <translation>找不到要替换的内容！</translation>
    </message>
</context>
<context>
    <name>GalleryItemColor</name>
    <message>
        <source>Dark Red</source>
        <translation>深红</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation>浅绿</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>浅蓝</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>深蓝</translation>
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
        <translation>显示今日线</translation>
    </message>
    <message>
        <source>Roll To Today</source>
        <translation>滚动到今天</translation>
    </message>
    <message>
        <source>Roll To Selected</source>
        <translation>滚动到选定任务</translation>
    </message>
    <message>
        <source>Cancel Split</source>
        <translation>取消拆分</translation>
    </message>
    <message>
        <source>Tavloplan</source>
        <translation>Tavloplan</translation>
    </message>
    <message>
        <source>Make sure the front task is complete.</source>
        <translation>请确认前置任务已完成。</translation>
    </message>
    <message>
        <source>Task: </source>
        <translation>任务： </translation>
    </message>
    <message>
        <source>Finish: </source>
        <translation>完成： </translation>
    </message>
    <message>
        <source>Task:</source>
        <translation>任务：</translation>
    </message>
    <message>
        <source>Split Duration:</source>
        <translation>拆分工期：</translation>
    </message>
    <message>
        <source>The Total Duration:</source>
        <translation>总工期：</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>进度：</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>优先级：</translation>
    </message>
    <message>
        <source>Resources:</source>
        <translation>资源：</translation>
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
        <translation>季度</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>周</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Working Hours</source>
        <translation>工作时间</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Nonworking</source>
        <translation>非工作时间</translation>
    </message>
    <message>
        <source>Please select an exception day you have set from the following list first.</source>
        <translation>请先从下面的列表中选择一个已设置的例外日期。</translation>
    </message>
    <message>
        <source>Describe</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>From</source>
        <translation>从</translation>
    </message>
    <message>
        <source>To</source>
        <translation>到</translation>
    </message>
    <message>
        <source>Day working time table:</source>
        <translation>每日工作时间表：</translation>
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
        <translation>报表标题颜色：</translation>
    </message>
    <message>
        <source>Auto Progress:</source>
        <translation>自动进度：</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>日期格式：</translation>
    </message>
    <message>
        <source>Major Unit:</source>
        <translation>主要单位：</translation>
    </message>
    <message>
        <source>Minor Unit:</source>
        <translation>次要单位：</translation>
    </message>
    <message>
        <source>Show Specific Time</source>
        <translation>显示具体时间</translation>
    </message>
    <message>
        <source>The progress is automatically set to the current time, causing the progress you set to be invalid and cannot be saved. &lt;br/&gt;Are you sure to do this?</source>
        <translation>进度将自动设置为当前时间，您设置的进度将失效且无法保存。&lt;br/&gt;确定要这样做吗？</translation>
    </message>
    <message>
        <source>Progress is not automatically set, you can set the progress value according to the project progress. &lt;br/&gt;Are you sure to do this?</source>
        <translation>不再自动设置进度，您可以根据项目进展自行设置进度值。&lt;br/&gt;确定要这样做吗？</translation>
    </message>
    <message>
        <source>Tavloplan</source>
        <translation>Tavloplan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>请至少保留一个工作日和一个工作时间段。</translation>
    </message>
</context>
<context>
    <name>GraphicsPage</name>
    <message>
        <source>Export to Graphics</source>
        <translation>导出为图片</translation>
    </message>
    <message>
        <source>Save to the graphics file to make this document available from any computer as image.  BMP, JPEG, PNG, GIF.</source>
        <translation>保存为图片文件，以便在任何计算机上以图像形式查看此文档。支持 BMP、JPEG、PNG、GIF。</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Format...</source>
        <translation>格式...</translation>
    </message>
    <message>
        <source>Save to the graphics file to mutiple page tiff file.</source>
        <translation>保存为多页 TIFF 图片文件。</translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>TIFF Image(*.tif)</source>
        <translation>TIFF 图像(*.tif)</translation>
    </message>
    <message>
        <source>PNG Image(*.png);;JPEG Image(*.jpg);;Bitmap Image(*.bmp)</source>
        <translation>PNG 图像(*.png);;JPEG 图像(*.jpg);;位图图像(*.bmp)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>TIFF pictures cannot be written: the image format plugins are not installed.</source>
        <translation>无法写入 TIFF 图片：未安装图像格式插件。</translation>
    </message>
    <message>
        <source>Export failed! %1 could not be written.</source>
        <translation>导出失败！无法写入 %1。</translation>
    </message>
</context>
<context>
    <name>GtTreeView</name>
    <message>
        <source>Hide Column</source>
        <translation>隐藏列</translation>
    </message>
    <message>
        <source>Manage Column</source>
        <translation>管理列</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>添加任务</translation>
    </message>
    <message>
        <source>Insert Task</source>
        <translation>插入任务</translation>
    </message>
    <message>
        <source>Add Sub Task</source>
        <translation>添加子任务</translation>
    </message>
    <message>
        <source>Remove Task</source>
        <translation>删除任务</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>降级</translation>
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
        <translation>全部展开</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>全部折叠</translation>
    </message>
    <message>
        <source>Roll To Selected</source>
        <translation>滚动到选定任务</translation>
    </message>
    <message>
        <source>Milestone</source>
        <translation>里程碑</translation>
    </message>
    <message>
        <source>Insert Hyperlink</source>
        <translation>插入超链接</translation>
    </message>
    <message>
        <source>Edit Resources</source>
        <translation>编辑资源</translation>
    </message>
    <message>
        <source>Tavloplan</source>
        <translation>Tavloplan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Duplicate task name! &lt;br/&gt;Do you want to continue using duplicate task name?</source>
        <translation>任务名称重复！&lt;br/&gt;是否继续使用重复的任务名称？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Make sure the front task is complete.</source>
        <translation>请确认前置任务已完成。</translation>
    </message>
</context>
<context>
    <name>HyperLinkPage</name>
    <message>
        <source>Hyperlink</source>
        <translation>超链接</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Task:</source>
        <translation>任务：</translation>
    </message>
    <message>
        <source>Relative Path</source>
        <translation>相对路径</translation>
    </message>
    <message>
        <source>Absolute Path</source>
        <translation>绝对路径</translation>
    </message>
    <message>
        <source>Path Save:</source>
        <translation>路径保存方式：</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>说明：</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Current Document</source>
        <translation>当前文档</translation>
    </message>
    <message>
        <source>File or application</source>
        <translation>文件或应用程序</translation>
    </message>
    <message>
        <source>Internet address</source>
        <translation>网址</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>打开目录</translation>
    </message>
    <message>
        <source>Hyperlink File</source>
        <translation>超链接文件</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>The %1 no task</source>
        <translation>超链接“%1”没有指定任务</translation>
    </message>
    <message>
        <source>The %1 address is empty</source>
        <translation>超链接“%1”的地址为空</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>ImportMpp</name>
    <message>
        <source>The converter for Microsoft Project (.mpp) files is not installed.</source>
        <translation>未安装 Microsoft Project (.mpp) 文件转换器。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be found.</source>
        <translation>找不到文件“%1”。</translation>
    </message>
    <message>
        <source>The temporary folder could not be used.</source>
        <translation>无法使用临时文件夹。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be converted.</source>
        <translation>无法转换文件“%1”。</translation>
    </message>
    <message>
        <source>The converted file of &quot;%1&quot; could not be read.</source>
        <translation>无法读取“%1”转换后的文件。</translation>
    </message>
</context>
<context>
    <name>ItemDelegate</name>
    <message>
        <source>Link</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>Link error!</source>
        <translation>链接错误！</translation>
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
        <translation>名称</translation>
    </message>
    <message>
        <source>Lag</source>
        <translation>延隔时间</translation>
    </message>
    <message>
        <source>Predecessors</source>
        <translation>前置任务</translation>
    </message>
    <message>
        <source>Successors</source>
        <translation>后续任务</translation>
    </message>
    <message>
        <source>No selected task.</source>
        <translation>未选择任务。</translation>
    </message>
</context>
<context>
    <name>LoadingDialog</name>
    <message>
        <source>Importing the Microsoft Project file...</source>
        <translation>正在导入 Microsoft Project 文件...</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Sign In</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Account sign in</source>
        <translation>账户登录</translation>
    </message>
    <message>
        <source>Email Account</source>
        <translation>邮箱账户</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>记住密码</translation>
    </message>
    <message>
        <source>Lost password</source>
        <translation>忘记密码</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>Sign In . . . </source>
        <translation>正在登录 . . . </translation>
    </message>
    <message>
        <source>Account can not be empty.</source>
        <translation>账户不能为空。</translation>
    </message>
    <message>
        <source>Password can not be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
    <message>
        <source>Account or password input error.</source>
        <translation>账户或密码输入错误。</translation>
    </message>
    <message>
        <source>Account format error.</source>
        <translation>账户格式错误。</translation>
    </message>
    <message>
        <source>The network request error.</source>
        <translation>网络请求错误。</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>未知错误。</translation>
    </message>
    <message>
        <source>Please enter the previous account number.</source>
        <translation>请输入之前的账号。</translation>
    </message>
    <message>
        <source>Sending email...</source>
        <translation>正在发送邮件...</translation>
    </message>
    <message>
        <source>Sent email failed.</source>
        <translation>邮件发送失败。</translation>
    </message>
    <message>
        <source>Sent email successfully.</source>
        <translation>邮件发送成功。</translation>
    </message>
    <message>
        <source>Sign in timed out.</source>
        <translation>登录超时。</translation>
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
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>打开文件失败！</translation>
    </message>
    <message>
        <source>Welcome to Quillfern Tavloplan</source>
        <translation>欢迎使用 Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Browse local file</source>
        <translation>浏览本地文件</translation>
    </message>
    <message>
        <source>Recent Folders</source>
        <translation>最近的文件夹</translation>
    </message>
    <message>
        <source>No recent folders yet. The folders of the projects you open and save are listed here.</source>
        <translation>还没有最近的文件夹。您打开和保存的项目所在的文件夹会列在这里。</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Click here to see everything&lt;br /&gt;you can do with your document&lt;br /&gt;                                  including saving, printing or&lt;br /&gt;sharing it with others</source>
        <translation>单击此处查看可对文档执行的&lt;br /&gt;所有操作&lt;br /&gt;                                  包括保存、打印或&lt;br /&gt;与他人共享</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Close Document</source>
        <translation>关闭文档</translation>
    </message>
    <message>
        <source>No documents</source>
        <translation>没有文档</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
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
        <translation>置顶</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Local Document</source>
        <translation>本地文档</translation>
    </message>
    <message>
        <source>No recent projects yet. Open one from Local Document, or start one with New.</source>
        <translation>还没有最近的项目。请从“本地文档”打开一个项目，或用“新建”创建一个项目。</translation>
    </message>
    <message>
        <source>This document doesn&apos;t exist.</source>
        <translation>此文档不存在。</translation>
    </message>
    <message>
        <source>This file has format error.</source>
        <translation>此文件格式有误。</translation>
    </message>
    <message>
        <source>Quillfern Tavloplan File</source>
        <translation>Quillfern Tavloplan 文件</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>导入文件</translation>
    </message>
    <message>
        <source>Import Microsoft Project</source>
        <translation>导入 Microsoft Project</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Microsoft Project File</source>
        <translation>Microsoft Project 文件</translation>
    </message>
    <message>
        <source>Import Project &lt;br /&gt;Convert Project file into tavlo file then open it.</source>
        <translation>导入项目 &lt;br /&gt;将 Project 文件转换为 Tavlo 文件后打开。</translation>
    </message>
    <message>
        <source>Importing the Microsoft Project file</source>
        <translation>正在导入 Microsoft Project 文件</translation>
    </message>
    <message>
        <source>too large for the memory available</source>
        <translation>太大，可用内存不足</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Undo levels:</source>
        <translation>撤消级别：</translation>
    </message>
    <message>
        <source>Recently used file list:</source>
        <translation>最近使用的文件列表：</translation>
    </message>
    <message>
        <source>entries</source>
        <translation>项</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Save auto recover:</source>
        <translation>自动保存恢复信息：</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Export a file name to a printed page or PDF</source>
        <translation>将文件名输出到打印页面或 PDF</translation>
    </message>
    <message>
        <source>Move the task and don&apos;t change the delay time</source>
        <translation>移动任务时不改变延隔时间</translation>
    </message>
    <message>
        <source>Keep the time interval between linked tasks unchanged</source>
        <translation>保持链接任务之间的时间间隔不变</translation>
    </message>
    <message>
        <source>Default date format:</source>
        <translation>默认日期格式：</translation>
    </message>
    <message>
        <source>Default currency unit:</source>
        <translation>默认货币单位：</translation>
    </message>
    <message>
        <source>Change software language:</source>
        <translation>更改软件语言：</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新建项目</translation>
    </message>
    <message>
        <source>Create from an Excel workbook</source>
        <translation>从 Excel 工作簿创建</translation>
    </message>
    <message>
        <source>Preparation of annual Report</source>
        <translation>编制年度报告</translation>
    </message>
    <message>
        <source>Create a budget</source>
        <translation>编制预算</translation>
    </message>
    <message>
        <source>Simple project plan</source>
        <translation>简单项目计划</translation>
    </message>
    <message>
        <source>Marketing activity plan</source>
        <translation>市场营销活动计划</translation>
    </message>
    <message>
        <source>Merger acquisition evaluation</source>
        <translation>并购评估</translation>
    </message>
    <message>
        <source>Customer service</source>
        <translation>客户服务</translation>
    </message>
    <message>
        <source>SOX consistency and technology</source>
        <translation>SOX 合规与技术</translation>
    </message>
    <message>
        <source>Classic Template</source>
        <translation>经典模板</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>计算机</translation>
    </message>
    <message>
        <source>Tavloplan</source>
        <translation>Tavloplan</translation>
    </message>
    <message>
        <source>Do you want to save %1?</source>
        <translation>是否保存 %1？</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>不保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Recently Used Colors</source>
        <translation>最近使用的颜色</translation>
    </message>
    <message>
        <source>Standard Colors</source>
        <translation>标准色</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>填充颜色</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>字体颜色</translation>
    </message>
    <message>
        <source>No Colors</source>
        <translation>无颜色</translation>
    </message>
    <message>
        <source>More Colors</source>
        <translation>其他颜色</translation>
    </message>
    <message>
        <source>Set Reminders</source>
        <translation>设置提醒</translation>
    </message>
    <message>
        <source>Make sure the front task is complete.</source>
        <translation>请确认前置任务已完成。</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>Export Quillfern Tavloplan</source>
        <translation>导出 Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Export failed! %1 could not be written.</source>
        <translation>导出失败！无法写入 %1。</translation>
    </message>
    <message>
        <source>Customize Watermark...</source>
        <translation>自定义水印...</translation>
    </message>
    <message>
        <source>Remove Watermark...</source>
        <translation>删除水印...</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>找不到</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>没有权限</translation>
    </message>
    <message>
        <source>name too long</source>
        <translation>名称过长</translation>
    </message>
    <message>
        <source>a loop of links</source>
        <translation>链接形成循环</translation>
    </message>
    <message>
        <source>name not valid UTF-8</source>
        <translation>名称不是有效的 UTF-8</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>是文件夹</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>unknown type</source>
        <translation>未知类型</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>太大</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>已损坏</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>……以及其他 %1 个</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>增大</translation>
    </message>
    <message>
        <source>Plus font size.</source>
        <translation>增大字号。</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>减小</translation>
    </message>
    <message>
        <source>Minus font size.</source>
        <translation>减小字号。</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>删除线</translation>
    </message>
    <message>
        <source>Draw a line through the middle of the selected text.</source>
        <translation>在所选文字中间画一条线。</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>加粗</translation>
    </message>
    <message>
        <source>Make the selected text bold.</source>
        <translation>将所选文字加粗。</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>倾斜</translation>
    </message>
    <message>
        <source>Italicize the selected text.</source>
        <translation>将所选文字设为倾斜。</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>Underline the selected text.</source>
        <translation>给所选文字加下划线。</translation>
    </message>
    <message>
        <source>Hex = {%1}</source>
        <translation>十六进制 = {%1}</translation>
    </message>
    <message>
        <source>Default theme</source>
        <translation>默认主题</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>教程</translation>
    </message>
    <message>
        <source>Review the online video tutorial.</source>
        <translation>观看在线视频教程。</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常见问题</translation>
    </message>
    <message>
        <source>Frequently Asked Questions.</source>
        <translation>常见问题解答。</translation>
    </message>
    <message>
        <source>Shortcut Key</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Shortcut Key Assist.</source>
        <translation>快捷键帮助。</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>联系</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Visit Quillfern Tavloplan home page to learn more information.</source>
        <translation>访问 Quillfern Tavloplan 主页以了解更多信息。</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>联系我们</translation>
    </message>
    <message>
        <source>Contact Quillfern Tavloplan support team to get more help via email.</source>
        <translation>通过电子邮件联系 Quillfern Tavloplan 支持团队以获得更多帮助。</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright.</source>
        <translation>显示程序信息、版本号和版权。</translation>
    </message>
    <message>
        <source>Gantt</source>
        <translation>甘特图</translation>
    </message>
    <message>
        <source>Gantt Chart</source>
        <translation>甘特图</translation>
    </message>
    <message>
        <source>Resource Status</source>
        <translation>资源状态</translation>
    </message>
    <message>
        <source>Working Calendar</source>
        <translation>工作日历</translation>
    </message>
    <message>
        <source>Switch to Gantt Chart.&lt;br/&gt;&lt;br/&gt;Click the arrow to select a different view.</source>
        <translation>切换到甘特图。&lt;br/&gt;&lt;br/&gt;单击箭头可选择其他视图。</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>剪贴板</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the clipboard.</source>
        <translation>剪切所选内容并将其放到剪贴板上。</translation>
    </message>
    <message>
        <source>Patse</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Insert clipboard contents.</source>
        <translation>插入剪贴板中的内容。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy the selection and put in on the clipboard.</source>
        <translation>复制所选内容并将其放到剪贴板上。</translation>
    </message>
    <message>
        <source>Form Brush</source>
        <translation>格式刷</translation>
    </message>
    <message>
        <source>Copy the selected content format and apply it to another.</source>
        <translation>复制所选内容的格式并将其应用到其他内容。</translation>
    </message>
    <message>
        <source>Format Font</source>
        <translation>字体格式</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>添加任务</translation>
    </message>
    <message>
        <source>(Shift+Enter)Add a new task at the end.</source>
        <translation>(Shift+Enter)在末尾添加一个新任务。</translation>
    </message>
    <message>
        <source>Add Sub Task</source>
        <translation>添加子任务</translation>
    </message>
    <message>
        <source>(Ctrl + Enter)Add a new sub task below the selected task, one level lower than the selected task.</source>
        <translation>(Ctrl + Enter)在所选任务下方添加一个新的子任务，比所选任务低一级。</translation>
    </message>
    <message>
        <source>Take a snapshot of the schedule that contains information about tasks, resources, and assignments.&lt;br/&gt;&lt;br/&gt;Compare multiple baselines to see trends in your project.</source>
        <translation>为日程拍一个快照，其中包含任务、资源和工作分配的信息。&lt;br/&gt;&lt;br/&gt;比较多个比较基准，查看项目的趋势。</translation>
    </message>
    <message>
        <source>Set Baseline</source>
        <translation>设置比较基准</translation>
    </message>
    <message>
        <source>Remove baseline</source>
        <translation>删除比较基准</translation>
    </message>
    <message>
        <source>Delete the previously set baseline.</source>
        <translation>删除之前设置的比较基准。</translation>
    </message>
    <message>
        <source>Milestone</source>
        <translation>里程碑</translation>
    </message>
    <message>
        <source>The milestone task is used to mark events in the project with a duration of zero.</source>
        <translation>里程碑任务用于标记项目中的事件，其工期为零。</translation>
    </message>
    <message>
        <source>Periodicity Task</source>
        <translation>周期性任务</translation>
    </message>
    <message>
        <source>Insert tasks that occur periodically during project implementation.&lt;br/&gt;&lt;br/&gt;For example, you could define weekly status meetings as repetitive tasks</source>
        <translation>插入在项目实施期间定期发生的任务。&lt;br/&gt;&lt;br/&gt;例如，可以将每周的状态会议定义为周期性任务</translation>
    </message>
    <message>
        <source>Insert Hyperlink</source>
        <translation>插入超链接</translation>
    </message>
    <message>
        <source>Insert a link to a task for quick access to webpage, file or folder. &lt;br /&gt;                                      &lt;br /&gt; Hyperlink can also take you to a certain topic.</source>
        <translation>为任务插入链接，以便快速访问网页、文件或文件夹。&lt;br /&gt;                                      &lt;br /&gt; 超链接还可以将您带到某个主题。</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Outdent Task</source>
        <translation>升级任务</translation>
    </message>
    <message>
        <source>(Ctrl + Left)Outdent task, which may become a summary task.</source>
        <translation>(Ctrl + Left)将任务升级，它可能成为摘要任务。</translation>
    </message>
    <message>
        <source>Indent Task</source>
        <translation>降级任务</translation>
    </message>
    <message>
        <source>(Ctrl + Right)Indent task, this task becomes a subtask of the previous task.</source>
        <translation>(Ctrl + Right)将任务降级，使其成为上一个任务的子任务。</translation>
    </message>
    <message>
        <source>Split Task</source>
        <translation>拆分任务</translation>
    </message>
    <message>
        <source>If you need to complete a task on a different date, you can split the task.&lt;br/&gt;&lt;br/&gt;Click split tasks, and then click the task bar chart that you want to split.You can then drag the split section to the new date.</source>
        <translation>如果需要在不同日期完成一个任务，可以拆分该任务。&lt;br/&gt;&lt;br/&gt;单击“拆分任务”，然后单击要拆分的任务条形图。之后可以将拆分出的部分拖到新的日期。</translation>
    </message>
    <message>
        <source>Select at least two tasks to link.</source>
        <translation>请至少选择两个任务进行链接。</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>取消链接</translation>
    </message>
    <message>
        <source>Unlink select tasks.</source>
        <translation>取消所选任务之间的链接。</translation>
    </message>
    <message>
        <source>Insert Task</source>
        <translation>插入任务</translation>
    </message>
    <message>
        <source>Remove Task</source>
        <translation>删除任务</translation>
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
        <translation>滚动到选定任务</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>工时</translation>
    </message>
    <message>
        <source>Working Hours</source>
        <translation>工作时间</translation>
    </message>
    <message>
        <source>Change working hours, add exception day, time format, etc.</source>
        <translation>更改工作时间、添加例外日期、设置时间格式等。</translation>
    </message>
    <message>
        <source>Scroll to task</source>
        <translation>滚动到任务</translation>
    </message>
    <message>
        <source>Move to the area on the view containing the task bar for the selected item.</source>
        <translation>将视图移动到所选项的任务条形图所在的区域。</translation>
    </message>
    <message>
        <source>Edit Resources</source>
        <translation>编辑资源</translation>
    </message>
    <message>
        <source>Can add resources or set resource information. &lt;br /&gt;                                      &lt;br /&gt; Resources can be anyone, or materials, costs, equipment, companies, etc. used to complete tasks.</source>
        <translation>可以添加资源或设置资源信息。&lt;br /&gt;                                      &lt;br /&gt; 资源可以是完成任务所用的任何人员，或材料、成本、设备、公司等。</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>导出 PDF</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Find and replace the text in the document.</source>
        <translation>查找和替换文档中的文字。</translation>
    </message>
    <message>
        <source>Spelling Check</source>
        <translation>拼写检查</translation>
    </message>
    <message>
        <source>Check the spelling of text. &lt;br /&gt;</source>
        <translation>检查文字的拼写。&lt;br /&gt;</translation>
    </message>
    <message>
        <source>These links closed a loop and were removed:</source>
        <translation>以下链接形成了循环，已被删除：</translation>
    </message>
    <message>
        <source>These tasks could not be placed after their predecessors: they would pass %1, the last date a task can take, and are held there:</source>
        <translation>以下任务无法排在其前置任务之后：它们会超过任务可用的最后日期 %1，因此停在该日期：</translation>
    </message>
    <message>
        <source>Portrait Orientation</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>Landscape Orientation</source>
        <translation>横向</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>份数：</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>More Print Setup...</source>
        <translation>更多打印设置...</translation>
    </message>
    <message>
        <source>Print your document.</source>
        <translation>打印文档。</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>Get your printer ready.</source>
        <translation>准备好您的打印机。</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>无打印机</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Printer Properties</source>
        <translation>打印机属性</translation>
    </message>
    <message>
        <source>Print to File</source>
        <translation>打印到文件</translation>
    </message>
    <message>
        <source>Print to a PDF file instead of a printer.</source>
        <translation>打印到 PDF 文件而不是打印机。</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Printing paper size.</source>
        <translation>打印纸张大小。</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>纸张</translation>
    </message>
    <message>
        <source>8.5 in x 11 in </source>
        <translation>8.5 英寸 x 11 英寸 </translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Print property</source>
        <translation>打印属性</translation>
    </message>
    <message>
        <source>No printer available.</source>
        <translation>没有可用的打印机。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>打印设置</translation>
    </message>
    <message>
        <source>Single page fits in the view.</source>
        <translation>单页适应视图。</translation>
    </message>
    <message>
        <source>The whole page matches the view.</source>
        <translation>整页与视图匹配。</translation>
    </message>
    <message>
        <source>Page fits in view</source>
        <translation>页面适应视图</translation>
    </message>
    <message>
        <source>Page matches width of the view</source>
        <translation>页面与视图宽度匹配</translation>
    </message>
    <message>
        <source>No document!</source>
        <translation>没有文档！</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;Print Files (*.prn);;All Files (*.*)</source>
        <translation>PDF 文件 (*.pdf);;打印文件 (*.prn);;所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Nothing was printed: the chosen pages %1 to %2 lie past the last page of this print, page %3.</source>
        <translation>未打印任何内容：所选的第 %1 页到第 %2 页超出了此打印的最后一页（第 %3 页）。</translation>
    </message>
    <message>
        <source>The print could not be written to %1.</source>
        <translation>无法将打印内容写入 %1。</translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation>预览...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Print All Pages</source>
        <translation>打印所有页</translation>
    </message>
    <message>
        <source>Print the entire document</source>
        <translation>打印整个文档</translation>
    </message>
    <message>
        <source>Print Current Page</source>
        <translation>打印当前页</translation>
    </message>
    <message>
        <source>Only print the preview page</source>
        <translation>仅打印预览页</translation>
    </message>
    <message>
        <source>Print Custom Range</source>
        <translation>自定义打印范围</translation>
    </message>
    <message>
        <source>Enter specific pages to print</source>
        <translation>输入要打印的页码</translation>
    </message>
    <message>
        <source>Collated</source>
        <translation>逐份打印</translation>
    </message>
    <message>
        <source>Uncollated</source>
        <translation>不逐份打印</translation>
    </message>
    <message>
        <source>Print the page you want.</source>
        <translation>打印所需的页面。</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>从：</translation>
    </message>
    <message>
        <source>To</source>
        <translation>到</translation>
    </message>
    <message>
        <source>The previous page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>The next page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>The automatic recovery copy could not be saved.</source>
        <translation>无法保存自动恢复副本。</translation>
    </message>
    <message>
        <source>The settings and the recent file lists could not be saved.</source>
        <translation>无法保存设置和最近使用的文件列表。</translation>
    </message>
    <message>
        <source>The recovered file is in use by another Quillfern Tavloplan window.</source>
        <translation>恢复的文件正被另一个 Quillfern Tavloplan 窗口使用。</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom out.</source>
        <translation>缩小视图。</translation>
    </message>
    <message>
        <source>In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom in.</source>
        <translation>放大视图。</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <translation>自动缩放</translation>
    </message>
    <message>
        <source>Check auto zoom, uncheck the value of the zoom.</source>
        <translation>选中时自动缩放，取消选中时使用缩放值。</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>展开</translation>
    </message>
    <message>
        <source>Expand the selected collapsed task.</source>
        <translation>展开所选的已折叠任务。</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>折叠</translation>
    </message>
    <message>
        <source>Collapse the selected expanded task.</source>
        <translation>折叠所选的已展开任务。</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>全部展开</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>全部折叠</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>The display position of the selectable column and the mobile column.</source>
        <translation>选择要显示的列并移动列的显示位置。</translation>
    </message>
    <message>
        <source>Customize quick access toolbar.</source>
        <translation>自定义快速访问工具栏。</translation>
    </message>
    <message>
        <source>Customize Quick Access Toolbar</source>
        <translation>自定义快速访问工具栏</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤消</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Redo the previously undone action.</source>
        <translation>恢复上一次撤消的操作。</translation>
    </message>
    <message>
        <source>Create a new document.</source>
        <translation>新建文档。</translation>
    </message>
    <message>
        <source>Open an existing document.</source>
        <translation>打开现有文档。</translation>
    </message>
    <message>
        <source>Save the active document.</source>
        <translation>保存当前文档。</translation>
    </message>
    <message>
        <source>Print the active document.</source>
        <translation>打印当前文档。</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报表</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>日程</translation>
    </message>
    <message>
        <source>Mobile Project</source>
        <translation>移动项目</translation>
    </message>
    <message>
        <source>Adjust the start and end dates for all tasks based on the new project start date.</source>
        <translation>根据新的项目开始日期调整所有任务的开始和结束日期。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has been changed on disk since it was opened. Replace it with this project?</source>
        <translation>文件“%1”在打开后已在磁盘上被更改。要用此项目替换它吗？</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>资源</translation>
    </message>
    <message>
        <source>Task Reports</source>
        <translation>任务报表</translation>
    </message>
    <message>
        <source>Critical task</source>
        <translation>关键任务</translation>
    </message>
    <message>
        <source>Delayed tasks</source>
        <translation>延迟的任务</translation>
    </message>
    <message>
        <source>Tasks that is behind schedule</source>
        <translation>落后于计划的任务</translation>
    </message>
    <message>
        <source>Milestone report</source>
        <translation>里程碑报表</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>资源</translation>
    </message>
    <message>
        <source>All resources information of the current project.</source>
        <translation>当前项目的所有资源信息。</translation>
    </message>
    <message>
        <source>Summary of Resource</source>
        <translation>资源摘要</translation>
    </message>
    <message>
        <source>Overused Resource</source>
        <translation>过度分配的资源</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>成本</translation>
    </message>
    <message>
        <source>Control project cost by analyzing cost data and related reports.</source>
        <translation>通过分析成本数据和相关报表来控制项目成本。</translation>
    </message>
    <message>
        <source>Task cost overview</source>
        <translation>任务成本概览</translation>
    </message>
    <message>
        <source>Task cost overrun</source>
        <translation>任务成本超支</translation>
    </message>
    <message>
        <source>Earned value report</source>
        <translation>挣值报表</translation>
    </message>
    <message>
        <source>Crash flow</source>
        <translation>现金流量</translation>
    </message>
    <message>
        <source>Resource cost description</source>
        <translation>资源成本说明</translation>
    </message>
    <message>
        <source>Underway</source>
        <translation>进行中</translation>
    </message>
    <message>
        <source>Analyze your project schedule.</source>
        <translation>分析项目日程。</translation>
    </message>
    <message>
        <source>Quick access to your most recent report.</source>
        <translation>快速访问最近的报表。</translation>
    </message>
    <message>
        <source>Export the project to the desired format.</source>
        <translation>将项目导出为所需的格式。</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>排序</translation>
    </message>
    <message>
        <source>Task Information</source>
        <translation>任务信息</translation>
    </message>
    <message>
        <source>Critical Tasks</source>
        <translation>关键任务</translation>
    </message>
    <message>
        <source>Tasks that will affect the project finish date and can&apos;t be delayed.</source>
        <translation>会影响项目完成日期、不能延迟的任务。</translation>
    </message>
    <message>
        <source>Delay Tasks</source>
        <translation>延迟的任务</translation>
    </message>
    <message>
        <source>Tasks that have been delayed in comparison with the current date.</source>
        <translation>与当前日期相比已延迟的任务。</translation>
    </message>
    <message>
        <source>Behind Tasks</source>
        <translation>落后的任务</translation>
    </message>
    <message>
        <source>Tasks whose finish date exceed their baseline finish date.</source>
        <translation>完成日期晚于其比较基准完成日期的任务。</translation>
    </message>
    <message>
        <source>Top Level Cost</source>
        <translation>顶层成本</translation>
    </message>
    <message>
        <source>Cost details of all top-level tasks.</source>
        <translation>所有顶层任务的成本明细。</translation>
    </message>
    <message>
        <source>Resource Cost</source>
        <translation>资源成本</translation>
    </message>
    <message>
        <source>The cost information of all the resources.</source>
        <translation>所有资源的成本信息。</translation>
    </message>
    <message>
        <source>Task Work</source>
        <translation>任务工时</translation>
    </message>
    <message>
        <source>The total work, actual work and remaining work of all Subtasks.</source>
        <translation>所有子任务的总工时、实际工时和剩余工时。</translation>
    </message>
    <message>
        <source>Resource Work</source>
        <translation>资源工时</translation>
    </message>
    <message>
        <source>The total work, actual work and remaining work of all work resources.</source>
        <translation>所有工时资源的总工时、实际工时和剩余工时。</translation>
    </message>
    <message>
        <source>Task Allocation</source>
        <translation>任务分配</translation>
    </message>
    <message>
        <source>Description of task allocation.</source>
        <translation>任务分配说明。</translation>
    </message>
    <message>
        <source>Outline Level </source>
        <translation>大纲级别 </translation>
    </message>
    <message>
        <source>Show all levels</source>
        <translation>显示所有级别</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>处理</translation>
    </message>
    <message>
        <source>Outline Level</source>
        <translation>大纲级别</translation>
    </message>
    <message>
        <source>Displays tasks to specify the number of levels at the outline level.</source>
        <translation>显示指定大纲级别数以内的任务。</translation>
    </message>
    <message>
        <source>WaterMark</source>
        <translation>水印</translation>
    </message>
    <message>
        <source>Insert a watermark after the page content.&lt;br/&gt;&lt;br/&gt;                                      This is often used to indicate that a document should receive special treatment, such as confidentiality or special documents.</source>
        <translation>在页面内容后面插入水印。&lt;br/&gt;&lt;br/&gt;                                      水印通常用于表明文档需要特殊处理，例如机密文件或特殊文件。</translation>
    </message>
    <message>
        <source>File Recovery</source>
        <translation>文件恢复</translation>
    </message>
    <message>
        <source>Show the file recovery dialog.</source>
        <translation>显示文件恢复对话框。</translation>
    </message>
    <message>
        <source>Calculating Resource Usage</source>
        <translation>正在计算资源使用情况</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>降级</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Mileston</source>
        <translation>里程碑</translation>
    </message>
    <message>
        <source>UnLink</source>
        <translation>取消链接</translation>
    </message>
    <message>
        <source>Column Hide/Show</source>
        <translation>隐藏/显示列</translation>
    </message>
    <message>
        <source>Column Move</source>
        <translation>移动列</translation>
    </message>
    <message>
        <source>Column Size</source>
        <translation>列宽</translation>
    </message>
    <message>
        <source>Replace Text</source>
        <translation>替换文字</translation>
    </message>
    <message>
        <source>Task Resource</source>
        <translation>任务资源</translation>
    </message>
    <message>
        <source>Document Resource</source>
        <translation>文档资源</translation>
    </message>
    <message>
        <source>Edit Hyperlink</source>
        <translation>编辑超链接</translation>
    </message>
    <message>
        <source>Document Change</source>
        <translation>文档更改</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>拆分</translation>
    </message>
    <message>
        <source>SetBaseLine</source>
        <translation>设置比较基准</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成时间</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>工期</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <source>Hyperlinks</source>
        <translation>超链接</translation>
    </message>
    <message>
        <source>Remaining Cost</source>
        <translation>剩余成本</translation>
    </message>
    <message>
        <source>Early Start</source>
        <translation>最早开始时间</translation>
    </message>
    <message>
        <source>Early Finish</source>
        <translation>最早完成时间</translation>
    </message>
    <message>
        <source>Late Start</source>
        <translation>最晚开始时间</translation>
    </message>
    <message>
        <source>Late Finish</source>
        <translation>最晚完成时间</translation>
    </message>
    <message>
        <source>Early Slack</source>
        <translation>最早时差</translation>
    </message>
    <message>
        <source>Late Slack</source>
        <translation>最晚时差</translation>
    </message>
    <message>
        <source>Critical Path</source>
        <translation>关键路径</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Baseline Start</source>
        <translation>比较基准开始时间</translation>
    </message>
    <message>
        <source>Baseline Finish</source>
        <translation>比较基准完成时间</translation>
    </message>
    <message>
        <source>Baseline Cost</source>
        <translation>比较基准成本</translation>
    </message>
    <message>
        <source>Predecessors</source>
        <translation>前置任务</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Max Units</source>
        <translation>最大单位</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Standard Rate</source>
        <translation>标准费率</translation>
    </message>
    <message>
        <source>Overtime Rate</source>
        <translation>加班费率</translation>
    </message>
    <message>
        <source>Cost Per</source>
        <translation>每次使用成本</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>OverWork</source>
        <translation>加班工时</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材料</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>公司</translation>
    </message>
    <message>
        <source>Actual Work</source>
        <translation>实际工时</translation>
    </message>
    <message>
        <source>Actual Cost</source>
        <translation>实际成本</translation>
    </message>
    <message>
        <source>Remaining Work</source>
        <translation>剩余工时</translation>
    </message>
    <message>
        <source>Add Up Work</source>
        <translation>累计工时</translation>
    </message>
    <message>
        <source>Add Up Cost</source>
        <translation>累计成本</translation>
    </message>
    <message>
        <source>Overallocation</source>
        <translation>过度分配</translation>
    </message>
    <message>
        <source>ASAP</source>
        <translation>紧急</translation>
    </message>
    <message>
        <source>CONFIDENTIAL</source>
        <translation>机密</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>副本</translation>
    </message>
    <message>
        <source>DO NOT COPY</source>
        <translation>禁止复制</translation>
    </message>
    <message>
        <source>DRAFT</source>
        <translation>草稿</translation>
    </message>
    <message>
        <source>ORIGINAL</source>
        <translation>原件</translation>
    </message>
    <message>
        <source>Built-In 1</source>
        <translation>内置 1</translation>
    </message>
    <message>
        <source>Built-In 2</source>
        <translation>内置 2</translation>
    </message>
    <message>
        <source>Built-In 3</source>
        <translation>内置 3</translation>
    </message>
    <message>
        <source>Custom Watermark</source>
        <translation>自定义水印</translation>
    </message>
    <message>
        <source>Overwork</source>
        <translation>加班工时</translation>
    </message>
    <message>
        <source>Assignments</source>
        <translation>工作分配</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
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
        <translation>使用了此处无法读取的编码（可读取 UTF-8、UTF-16、UTF-32 及单字节拉丁编码）</translation>
    </message>
    <message>
        <source>The workbook carries no working time (holidays, working days and hours), and this plan&apos;s differs from the one it was written with. These tasks keep the durations, work and cost the workbook gives them; their finishes follow this plan&apos;s working time:</source>
        <translation>工作簿不包含工作时间（假日、工作日和工作小时），而本计划的工作时间与写入它时的不同。以下任务保留工作簿给出的工期、工时和成本；其完成时间按本计划的工作时间排定：</translation>
    </message>
    <message>
        <source>Export failed! %1 could not be written: the temporary folder &quot;%2&quot; cannot be used.</source>
        <translation>导出失败！无法写入 %1：无法使用临时文件夹“%2”。</translation>
    </message>
    <message>
        <source>Export failed! %1 could not be written: the temporary folder &quot;%2&quot; does not exist.</source>
        <translation>导出失败！无法写入 %1：临时文件夹“%2”不存在。</translation>
    </message>
</context>
<context>
    <name>MdiButton</name>
    <message>
        <source>Close document</source>
        <translation>关闭文档</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>全部是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>全部否</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>恢复默认值</translation>
    </message>
</context>
<context>
    <name>OfficeExport</name>
    <message>
        <source>Export failed! %1 could not be written: there was not enough memory to make it. The file that was there is as it was.</source>
        <translation>导出失败！无法写入 %1：内存不足，无法生成该文件。原有文件保持不变。</translation>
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
        <translation>导出</translation>
    </message>
    <message>
        <source>Export failed! %1 could not be written.</source>
        <translation>导出失败！无法写入 %1。</translation>
    </message>
</context>
<context>
    <name>PdfEtcPage</name>
    <message>
        <source>PDF Vector</source>
        <translation>PDF 矢量</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Printer Paper: </source>
        <translation>打印纸张： </translation>
    </message>
    <message>
        <source>Drawing Page: </source>
        <translation>绘图页面： </translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Print Zoom</source>
        <translation>打印缩放</translation>
    </message>
    <message>
        <source>Adjust to</source>
        <translation>调整为</translation>
    </message>
    <message>
        <source>Fit to</source>
        <translation>适合</translation>
    </message>
    <message>
        <source>Sheet(s)</source>
        <translation>页</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Toggle Icon</source>
        <translation>切换图标</translation>
    </message>
    <message>
        <source>Printer Paper: Letter, 8.5 X 11 in</source>
        <translation>打印纸张：Letter，8.5 X 11 英寸</translation>
    </message>
    <message>
        <source>Drawing Page: Letter, 8.5 X 11 in</source>
        <translation>绘图页面：Letter，8.5 X 11 英寸</translation>
    </message>
</context>
<context>
    <name>PrintZoomView</name>
    <message>
        <source>Drawing Page</source>
        <translation>绘图页面</translation>
    </message>
    <message>
        <source>Print Paper</source>
        <translation>打印纸张</translation>
    </message>
</context>
<context>
    <name>ProjectPage</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>季度</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>周</translation>
    </message>
    <message>
        <source>Workday</source>
        <translation>工作日</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>开始日期：</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>结束日期：</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>工期：</translation>
    </message>
    <message>
        <source>Baseline Cost:</source>
        <translation>比较基准成本：</translation>
    </message>
    <message>
        <source>Total Cost:</source>
        <translation>总成本：</translation>
    </message>
    <message>
        <source>Residual Cost:</source>
        <translation>剩余成本：</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>拾取屏幕颜色(&amp;P)</translation>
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
        <translation>季度</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>周</translation>
    </message>
    <message>
        <source>Workday</source>
        <translation>工作日</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>系统默认</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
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
        <translation>无法连接！</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
</context>
<context>
    <name>RegistDialog</name>
    <message>
        <source>Sign up</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>Account sign up</source>
        <translation>账户注册</translation>
    </message>
    <message>
        <source>Email account</source>
        <translation>邮箱账户</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Password again</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The email has been sent successfully.
Please go to your mailbox to activate immediately.</source>
        <translation>邮件已发送成功。
请立即前往您的邮箱激活账户。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>RemoveBaselineDialog</name>
    <message>
        <source>Remove Baseline</source>
        <translation>删除比较基准</translation>
    </message>
    <message>
        <source>No baseline is set for the current project.</source>
        <translation>当前项目未设置比较基准。</translation>
    </message>
    <message>
        <source>No baseline is set for the current task.</source>
        <translation>当前任务未设置比较基准。</translation>
    </message>
    <message>
        <source>Unselected task.</source>
        <translation>未选择任务。</translation>
    </message>
</context>
<context>
    <name>ReportsView</name>
    <message>
        <source>All visible columns of tasks.</source>
        <translation>任务的所有可见列。</translation>
    </message>
    <message>
        <source>All resources information of the current project.</source>
        <translation>当前项目的所有资源信息。</translation>
    </message>
    <message>
        <source>Tasks that will affect the project finish date and can&apos;t be delayed.</source>
        <translation>会影响项目完成日期、不能延迟的任务。</translation>
    </message>
    <message>
        <source>Tasks that have been delayed in comparison with the current date.</source>
        <translation>与当前日期相比已延迟的任务。</translation>
    </message>
    <message>
        <source>Tasks whose finish date exceed their baseline finish date.</source>
        <translation>完成日期晚于其比较基准完成日期的任务。</translation>
    </message>
    <message>
        <source>Cost details of all top-level tasks.</source>
        <translation>所有顶层任务的成本明细。</translation>
    </message>
    <message>
        <source>The cost information of all the resources.</source>
        <translation>所有资源的成本信息。</translation>
    </message>
    <message>
        <source>The total work, actual work and remaining work of all Subtasks.</source>
        <translation>所有子任务的总工时、实际工时和剩余工时。</translation>
    </message>
    <message>
        <source>The total work, actual work and remaining work of all work resources.</source>
        <translation>所有工时资源的总工时、实际工时和剩余工时。</translation>
    </message>
    <message>
        <source>Description of task allocation.</source>
        <translation>任务分配说明。</translation>
    </message>
    <message>
        <source>Actual Cost</source>
        <translation>实际成本</translation>
    </message>
    <message>
        <source>Remaining Cost</source>
        <translation>剩余成本</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>成本</translation>
    </message>
    <message>
        <source>Baseline Cost</source>
        <translation>比较基准成本</translation>
    </message>
    <message>
        <source>Cost Variance</source>
        <translation>成本差异</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>工时</translation>
    </message>
    <message>
        <source>Actual Work</source>
        <translation>实际工时</translation>
    </message>
    <message>
        <source>Usage Count</source>
        <translation>使用次数</translation>
    </message>
    <message>
        <source>Cost Per</source>
        <translation>每次使用成本</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成时间</translation>
    </message>
    <message>
        <source>Remaining Work</source>
        <translation>剩余工时</translation>
    </message>
</context>
<context>
    <name>ResourceDialog</name>
    <message>
        <source>Resource</source>
        <translation>资源</translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation>添加行</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>删除行</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Default currency unit:</source>
        <translation>默认货币单位：</translation>
    </message>
    <message>
        <source>resource</source>
        <translation>资源</translation>
    </message>
    <message>
        <source>Resource name can&apos;t be empty.</source>
        <translation>资源名称不能为空。</translation>
    </message>
    <message>
        <source>Resource name can&apos;t be repeated.</source>
        <translation>资源名称不能重复。</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>天</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>周</translation>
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
        <translation>显示今日线</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Calculating Resource Usage</source>
        <translation>正在计算资源使用情况</translation>
    </message>
</context>
<context>
    <name>ResourceTableView</name>
    <message>
        <source>Hide Column</source>
        <translation>隐藏列</translation>
    </message>
    <message>
        <source>Manage Column</source>
        <translation>管理列</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>未分配</translation>
    </message>
</context>
<context>
    <name>ResourceTableWidget</name>
    <message>
        <source>resource%1</source>
        <translation>资源%1</translation>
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
        <translation>最小化功能区</translation>
    </message>
    <message>
        <source>Show only the tab names on the Ribbon</source>
        <translation>在功能区上只显示选项卡名称</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>动画</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>DPI Aware (new)</source>
        <translation>DPI 感知（新）</translation>
    </message>
    <message>
        <source>Show Below the Ribbon</source>
        <translation>在功能区下方显示</translation>
    </message>
    <message>
        <source>Show Above the Ribbon</source>
        <translation>在功能区上方显示</translation>
    </message>
    <message>
        <source>Common Customization</source>
        <translation>常用自定义</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>Save failed. You do not have enough access privileges to create the file.</source>
        <translation>保存失败。您没有创建该文件所需的访问权限。</translation>
    </message>
    <message>
        <source>Save failed. The disk or folder is read-only (a read-only file system).</source>
        <translation>保存失败。磁盘或文件夹是只读的（只读文件系统）。</translation>
    </message>
    <message>
        <source>Save failed. There is not enough free space on the disk.</source>
        <translation>保存失败。磁盘上没有足够的可用空间。</translation>
    </message>
    <message>
        <source>Save failed. The file would be larger than the disk or the system allows.</source>
        <translation>保存失败。文件将超过磁盘或系统允许的大小。</translation>
    </message>
    <message>
        <source>Save failed. The folder &quot;%1&quot; does not exist.</source>
        <translation>保存失败。文件夹“%1”不存在。</translation>
    </message>
    <message>
        <source>Save failed. A folder of the same name is in the way.</source>
        <translation>保存失败。存在一个同名的文件夹。</translation>
    </message>
    <message>
        <source>Save failed. The file name is longer than the system allows.</source>
        <translation>保存失败。文件名超过了系统允许的长度。</translation>
    </message>
    <message>
        <source>Save failed. The file could not be written.</source>
        <translation>保存失败。无法写入文件。</translation>
    </message>
    <message>
        <source>Save failed. The project is too large to be saved as one package: its tasks take %1, and a package holds at most %2.</source>
        <translation>保存失败。项目太大，无法保存为一个包：其任务占用 %1，而一个包最多容纳 %2。</translation>
    </message>
    <message>
        <source>Save failed. A text in the project (a task&apos;s notes, say) is longer than a file may hold: at most %1.</source>
        <translation>保存失败。项目中的某段文字（例如任务备注）超过了文件所能容纳的长度：最多 %1。</translation>
    </message>
    <message>
        <source>Save failed. There was not enough memory to write the file. Nothing was written, and the file that was there is as it was.</source>
        <translation>保存失败。内存不足，无法写入文件。未写入任何内容，原有文件保持不变。</translation>
    </message>
    <message>
        <source>Save failed. The outline is %1 levels deep, and Microsoft Project XML is written for at most %2 levels. Outdent the deepest tasks, or save the project as a Tavloplan package (.tlpx).</source>
        <translation>保存失败。大纲深度为 %1 级，而 Microsoft Project XML 最多只能写入 %2 级。请将最深层的任务升级，或将项目保存为 Tavloplan 包 (.tlpx)。</translation>
    </message>
</context>
<context>
    <name>SetBaselineDialog</name>
    <message>
        <source>Set Baseline</source>
        <translation>设置比较基准</translation>
    </message>
    <message>
        <source>The baseline has been set at %1.&lt;br/&gt; Are you sure you want to overwrite the data in this baseline?</source>
        <translation>已于 %1 设置了比较基准。&lt;br/&gt; 确定要覆盖此比较基准中的数据吗？</translation>
    </message>
    <message>
        <source>Quillfern Tavloplan</source>
        <translation>Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Unselected task.</source>
        <translation>未选择任务。</translation>
    </message>
</context>
<context>
    <name>ShapeWidget</name>
    <message>
        <source>More Colors</source>
        <translation>其他颜色</translation>
    </message>
    <message>
        <source>Hatch:</source>
        <translation>图案：</translation>
    </message>
    <message>
        <source>Foreground:</source>
        <translation>前景色：</translation>
    </message>
    <message>
        <source>Critical Path</source>
        <translation>关键路径</translation>
    </message>
    <message>
        <source>Display Delay Tasks</source>
        <translation>显示延迟的任务</translation>
    </message>
    <message>
        <source>Shade/Tint:</source>
        <translation>深浅：</translation>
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
        <translation>拼写检查</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Ignore once</source>
        <translation>忽略一次</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Add to dictionary</source>
        <translation>添加到词典</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>The dictionary %1 is missing.</source>
        <translation>缺少词典 %1。</translation>
    </message>
    <message>
        <source>The words added to the dictionary could not be saved.</source>
        <translation>无法保存添加到词典中的单词。</translation>
    </message>
    <message>
        <source>Finished, nothing suspicious found.</source>
        <translation>检查完毕，未发现可疑之处。</translation>
    </message>
    <message>
        <source>Not in dictionary: </source>
        <translation>不在词典中： </translation>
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
        <translation>版权所有 %1 Quillfern。保留所有权利。</translation>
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
        <translation>Tavloplan 已在运行但没有响应。请关闭正在运行的 Tavloplan，如果它无响应则将其结束，然后重新启动。</translation>
    </message>
</context>
<context>
    <name>StylePage</name>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
</context>
<context>
    <name>TLDocument</name>
    <message>
        <source>too large: it holds a value, text or tag longer than %1 (a picture&apos;s data %2), or a tag of more than %3 attributes, the most the program reads</source>
        <translation>太大：其中有超过 %1 的值、文本或标记（图片数据为 %2），或有超过 %3 个属性的标记，超出本程序读取的上限</translation>
    </message>
    <message>
        <source>too deep: its elements nest more than %1 levels deep, the most the program reads</source>
        <translation>嵌套太深：其元素嵌套超过 %1 层，超出本程序读取的上限</translation>
    </message>
    <message>
        <source>too large: it is larger than %1, the most a Microsoft Project XML file may be</source>
        <translation>太大：超过 %1，即 Microsoft Project XML 文件的大小上限</translation>
    </message>
    <message>
        <source>too large: it holds more than %1 tasks, the most a Microsoft Project XML file of this size may hold (%2, or one for each %3 bytes of a larger file)</source>
        <translation>太大：其中有超过 %1 个任务，即此大小的 Microsoft Project XML 文件可容纳的上限（%2 个，或较大文件每 %3 字节一个）</translation>
    </message>
    <message>
        <source>too large: its parts other than tasks and assignments hold more than %1 elements and texts, the most a Microsoft Project XML file of this size may hold (%2, or one for each %3 bytes of a larger file)</source>
        <translation>太大：其任务和分配以外的部分有超过 %1 个元素和文本，即此大小的 Microsoft Project XML 文件可容纳的上限（%2 个，或较大文件每 %3 字节一个）</translation>
    </message>
    <message>
        <source>too large: a tag carries more than %1 attributes, the most a tag of Microsoft Project XML may carry</source>
        <translation>太大：某个标记有超过 %1 个属性，即 Microsoft Project XML 标记可带的上限</translation>
    </message>
    <message>
        <source>too large: its document part holds more than %1 elements, the most a package of this size may hold (%2 for each byte of the package)</source>
        <translation>太大：其文档部件有超过 %1 个元素，即此大小的包可容纳的上限（包的每个字节 %2 个）</translation>
    </message>
    <message>
        <source>too large: its document part unpacks to more than %1 plus %2 bytes for each byte it is packed in and %3 for each element it holds, the most a part may unpack to</source>
        <translation>太大：其文档部件解压后超过 %1 加上每个压缩字节 %2 字节及每个所含元素 %3 之和，即部件解压后的上限</translation>
    </message>
    <message>
        <source>too large: its document part unpacks to more than %1, the most a part may be</source>
        <translation>太大：其文档部件解压后超过 %1，即部件的上限</translation>
    </message>
</context>
<context>
    <name>TLTaskEdits</name>
    <message>
        <source>&quot;%1&quot; is not a percentage. Type a number from 0 to 100, such as 50.</source>
        <translation>“%1”不是百分比。请输入 0 到 100 之间的数字，例如 50。</translation>
    </message>
    <message>
        <source>The tasks on the clipboard could not be read.</source>
        <translation>无法读取剪贴板上的任务。</translation>
    </message>
    <message>
        <source>The clipboard holds more data than one paste takes (at most %1 MB).</source>
        <translation>剪贴板中的数据超过了一次粘贴所能接受的量（最多 %1 MB）。</translation>
    </message>
    <message>
        <source>The clipboard holds more tasks than one paste takes (at most %1). Copy and paste them in parts.</source>
        <translation>剪贴板中的任务超过了一次粘贴所能接受的数量（最多 %1 个）。请分批复制和粘贴。</translation>
    </message>
    <message>
        <source>There is not enough memory to paste these tasks. Nothing was pasted.</source>
        <translation>内存不足，无法粘贴这些任务。未粘贴任何内容。</translation>
    </message>
    <message>
        <source>The clipboard holds more elements than one paste takes (at most %1 elements and %2 attribute values). Copy and paste them in parts.</source>
        <translation>剪贴板中的元素超过一次粘贴所能接受的数量（最多 %1 个元素和 %2 个属性值）。请分批复制并粘贴。</translation>
    </message>
    <message>
        <source>The tasks on the clipboard are written in an encoding that is not read (UTF-8, UTF-16, UTF-32 and the single-byte Latin ones are).</source>
        <translation>剪贴板中的任务使用了无法读取的编码（可读取 UTF-8、UTF-16、UTF-32 及单字节拉丁编码）。</translation>
    </message>
    <message>
        <source>The clipboard holds more attribute values than one paste takes (at most %1). Copy and paste them in parts.</source>
        <translation>剪贴板中的属性值超过一次粘贴所能接受的数量（最多 %1 个）。请分批复制并粘贴。</translation>
    </message>
    <message>
        <source>The data on the clipboard nests its elements more than %1 levels deep, the most the program reads. Nothing was pasted.</source>
        <translation>剪贴板中的数据元素嵌套超过 %1 层，超出本程序读取的上限。未粘贴任何内容。</translation>
    </message>
    <message>
        <source>The data on the clipboard holds a value, text or tag longer than %1, or a tag of more than %2 attributes, the most the program reads. Nothing was pasted.</source>
        <translation>剪贴板中的数据有超过 %1 的值、文本或标记，或有超过 %2 个属性的标记，超出本程序读取的上限。未粘贴任何内容。</translation>
    </message>
</context>
<context>
    <name>TaskCycleDialog</name>
    <message>
        <source>Task Cycle</source>
        <translation>任务周期</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Night Shift</source>
        <translation>夜班</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 小时</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>每周</translation>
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
        <translation>任务周期：</translation>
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
        <translation>重复间隔为</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>开始时间：</translation>
    </message>
    <message>
        <source>To</source>
        <translation>到</translation>
    </message>
    <message>
        <source>Calendar:</source>
        <translation>日历：</translation>
    </message>
    <message>
        <source>The resource schedule is ignored when scheduling this schedule</source>
        <translation>安排此任务的日程时忽略资源日历</translation>
    </message>
    <message>
        <source>Recurrence Pattern</source>
        <translation>重复方式</translation>
    </message>
    <message>
        <source>Recurrence Range</source>
        <translation>重复范围</translation>
    </message>
    <message>
        <source>Schedule this task to all calendars</source>
        <translation>将此任务安排到所有日历</translation>
    </message>
</context>
<context>
    <name>TaskPage</name>
    <message>
        <source>Task</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>Assign Resource</source>
        <translation>分配资源</translation>
    </message>
    <message>
        <source>Priority %1</source>
        <translation>优先级 %1</translation>
    </message>
    <message>
        <source>Milestone</source>
        <translation>里程碑</translation>
    </message>
    <message>
        <source>Coexist with a bar chart</source>
        <translation>与条形图共存</translation>
    </message>
    <message>
        <source>Display Critical Path</source>
        <translation>显示关键路径</translation>
    </message>
    <message>
        <source>Display Delay Tasks</source>
        <translation>显示延迟的任务</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>季度</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>周</translation>
    </message>
    <message>
        <source>Workday</source>
        <translation>工作日</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>优先级：</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>进度：</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>开始日期：</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>结束日期：</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>工期：</translation>
    </message>
    <message>
        <source>Duplicate task name! &lt;br/&gt;Do you want to continue using duplicate task name?</source>
        <translation>任务名称重复！&lt;br/&gt;是否继续使用重复的任务名称？</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Set Reminders</source>
        <translation>设置提醒</translation>
    </message>
    <message>
        <source>Make sure the front task is complete.</source>
        <translation>请确认前置任务已完成。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Tavloplan</source>
        <translation>Tavloplan</translation>
    </message>
    <message>
        <source>Edit Resources</source>
        <translation>编辑资源</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>资源</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>工时</translation>
    </message>
</context>
<context>
    <name>TextWidget</name>
    <message>
        <source>more Colors</source>
        <translation>其他颜色</translation>
    </message>
    <message>
        <source>Add text inside</source>
        <translation>在内部添加文字</translation>
    </message>
    <message>
        <source>Add text after</source>
        <translation>在后面添加文字</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>加粗</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>加粗倾斜</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>倾斜</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>颜色：</translation>
    </message>
</context>
<context>
    <name>ThemeButton</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
</context>
<context>
    <name>ThemeWidget</name>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Connector</source>
        <translation>连接线</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>颜色：</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>线宽：</translation>
    </message>
    <message>
        <source>Rounding Size:</source>
        <translation>圆角大小：</translation>
    </message>
    <message>
        <source>More Colors</source>
        <translation>其他颜色</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>商务</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>经典</translation>
    </message>
    <message>
        <source>Dream</source>
        <translation>梦幻</translation>
    </message>
    <message>
        <source>Fleeting Time</source>
        <translation>流年</translation>
    </message>
    <message>
        <source>Blues</source>
        <translation>蓝调</translation>
    </message>
    <message>
        <source>Sunny</source>
        <translation>阳光</translation>
    </message>
    <message>
        <source>Lively</source>
        <translation>活力</translation>
    </message>
    <message>
        <source>Grace</source>
        <translation>优雅</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>Software Update Notice</source>
        <translation>软件更新通知</translation>
    </message>
    <message>
        <source>A new version of Tavlo Sketch (V%1) is available.Vew&lt;a href = &quot;%2&quot;&gt;version history&lt;/a&gt;.</source>
        <translation>Tavlo Sketch 有新版本 (V%1) 可用。查看&lt;a href = &quot;%2&quot;&gt;版本历史&lt;/a&gt;。</translation>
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
        <translation>无水印</translation>
    </message>
    <message>
        <source>Picture watermark</source>
        <translation>图片水印</translation>
    </message>
    <message>
        <source>Text watermark</source>
        <translation>文字水印</translation>
    </message>
    <message>
        <source>Select picture...</source>
        <translation>选择图片...</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>缩放：</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰度</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>文字：</translation>
    </message>
    <message>
        <source>ASAP</source>
        <translation>紧急</translation>
    </message>
    <message>
        <source>CONFIDENTIAL</source>
        <translation>机密</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>副本</translation>
    </message>
    <message>
        <source>DONOTCOPY</source>
        <translation>禁止复制</translation>
    </message>
    <message>
        <source>DRAFT</source>
        <translation>草稿</translation>
    </message>
    <message>
        <source>ORIGINAL</source>
        <translation>原件</translation>
    </message>
    <message>
        <source>PERSONAL</source>
        <translation>个人</translation>
    </message>
    <message>
        <source>SAMPLE</source>
        <translation>样本</translation>
    </message>
    <message>
        <source>TOPSECREF</source>
        <translation>绝密</translation>
    </message>
    <message>
        <source>URGENT</source>
        <translation>加急</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>颜色：</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source>Semitransparent</source>
        <translation>半透明</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>版式</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation>斜式</translation>
    </message>
    <message>
        <source>more Colors</source>
        <translation>其他颜色</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Select Picture</source>
        <translation>选择图片</translation>
    </message>
    <message>
        <source>Watermark (*.png *.jpg *.bmp *.jpeg)</source>
        <translation>水印 (*.png *.jpg *.bmp *.jpeg)</translation>
    </message>
</context>
<context>
    <name>WordDialog</name>
    <message>
        <source>Quillfern Tavloplan Map Word</source>
        <translation>Quillfern Tavloplan 映射到 Word</translation>
    </message>
    <message>
        <source>Word Map Quillfern Tavloplan</source>
        <translation>Word 映射到 Quillfern Tavloplan</translation>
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
        <translation>没有要导出的项目或文件名。</translation>
    </message>
    <message>
        <source>The project has more rows than an Excel 97-2003 worksheet holds (65,535). Save it as an Excel workbook (.xlsx) instead.</source>
        <translation>项目的行数超过了 Excel 97-2003 工作表所能容纳的行数 (65,535)。请改为保存为 Excel 工作簿 (.xlsx)。</translation>
    </message>
    <message>
        <source>The sheet &quot;%1&quot; could not be added to the workbook.</source>
        <translation>无法将工作表“%1”添加到工作簿中。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>无法写入文件“%1”。</translation>
    </message>
    <message>
        <source>The task of %1</source>
        <translation>%1级任务</translation>
    </message>
    <message>
        <source>Predecessors</source>
        <translation>前置任务</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file that can be read.</source>
        <translation>“%1”不是可读取的文件。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read as an Excel 97-2003 workbook (.xls): it is missing or damaged.</source>
        <translation>无法将文件“%1”作为 Excel 97-2003 工作簿 (.xls) 读取：文件不存在或已损坏。</translation>
    </message>
    <message>
        <source>There is no file to open.</source>
        <translation>没有要打开的文件。</translation>
    </message>
    <message>
        <source>There is no project or no file to import.</source>
        <translation>没有要导入的项目或文件。</translation>
    </message>
</context>
<context>
    <name>XLSXDataEngine</name>
    <message>
        <source>There is no project or no folder to export to.</source>
        <translation>没有要导出的项目或文件夹。</translation>
    </message>
    <message>
        <source>The workbook could not be written into &quot;%1&quot;.</source>
        <translation>无法将工作簿写入“%1”。</translation>
    </message>
    <message>
        <source>The part %1 of &quot;%2&quot; cannot be read: it is damaged, is no XML text, or unpacks to more than the %3 MiB this import reads from one workbook.</source>
        <translation>无法读取“%2”的部件 %1：它已损坏、不是 XML 文本，或解压后超过了此导入从一个工作簿读取的 %3 MiB 上限。</translation>
    </message>
    <message>
        <source>The part %1 of &quot;%2&quot; holds a value or text longer than the %3 MiB this import reads as one, or a tag of more than %4 attributes.</source>
        <translation>“%2”的部件 %1 中有超过此导入单次读取上限 %3 MiB 的值或文本，或有超过 %4 个属性的标记。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not an Excel workbook (.xlsx): it is missing, damaged, or has no workbook part.</source>
        <translation>文件“%1”不是 Excel 工作簿 (.xlsx)：文件不存在、已损坏或没有工作簿部件。</translation>
    </message>
    <message>
        <source>The workbook part of &quot;%1&quot; cannot be read: %2</source>
        <translation>无法读取“%1”的工作簿部件：%2</translation>
    </message>
    <message>
        <source>The workbook relationships of &quot;%1&quot; cannot be read: %2</source>
        <translation>无法读取“%1”的工作簿关系：%2</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; names a worksheet that it does not hold.</source>
        <translation>工作簿“%1”引用了一个它并不包含的工作表。</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; names a part outside its package.</source>
        <translation>工作簿“%1”引用了其包之外的部件。</translation>
    </message>
    <message>
        <source>The shared strings of &quot;%1&quot; cannot be read: %2</source>
        <translation>无法读取“%1”的共享字符串：%2</translation>
    </message>
    <message>
        <source>The worksheet %1 of &quot;%2&quot; is missing.</source>
        <translation>“%2”的工作表 %1 缺失。</translation>
    </message>
    <message>
        <source>a row number out of range</source>
        <translation>行号超出范围</translation>
    </message>
    <message>
        <source>more text in its cells than this import reads from a workbook of its size</source>
        <translation>单元格中的文字超过了此导入对该大小工作簿所读取的上限</translation>
    </message>
    <message>
        <source>more than %1 cells, beyond what this import reads</source>
        <translation>超过 %1 个单元格，超出此导入的读取范围</translation>
    </message>
    <message>
        <source>The worksheet %1 of &quot;%2&quot; cannot be read: %3</source>
        <translation>无法读取“%2”的工作表 %1：%3</translation>
    </message>
    <message>
        <source>There is no project to import into.</source>
        <translation>没有可导入的项目。</translation>
    </message>
    <message>
        <source>document type declarations are not accepted</source>
        <translation>不接受文档类型声明</translation>
    </message>
    <message>
        <source>more than %1 namespace declarations in scope, where workbooks declare a handful</source>
        <translation>作用域中有超过 %1 个命名空间声明，而工作簿通常只声明几个</translation>
    </message>
    <message>
        <source>The part %1 of &quot;%2&quot; cannot be read: %3</source>
        <translation>无法读取“%2”的部件 %1：%3</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; is damaged: it names the part %2, which is missing from its archive.</source>
        <translation>工作簿“%1”已损坏：它引用了部件 %2，但其压缩包中缺少该部件。</translation>
    </message>
    <message>
        <source>The styles of &quot;%1&quot; cannot be read: %2</source>
        <translation>无法读取“%1”的样式：%2</translation>
    </message>
    <message>
        <source>the cell %1%2 refers to shared string %3, which the workbook does not hold (it holds %4): the file is damaged</source>
        <translation>单元格 %1%2 引用了共享字符串 %3，但工作簿中没有（工作簿中只有 %4 个）：文件已损坏</translation>
    </message>
    <message>
        <source>elements nested more than %1 levels deep, where workbooks nest a handful</source>
        <translation>元素嵌套超过 %1 层，而工作簿通常只嵌套几层</translation>
    </message>
    <message>
        <source>The part %1 of &quot;%2&quot; unpacks to more than %3 plus %4 bytes for each byte it is packed in and %5 for each element it holds, the most a part may unpack to.</source>
        <translation>“%2”的部件 %1 解压后超过 %3 加上每个压缩字节 %4 字节及每个所含元素 %5 之和，即部件解压后的上限。</translation>
    </message>
</context>
</TS>

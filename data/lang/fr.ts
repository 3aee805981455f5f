<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutTavloDialog</name>
    <message>
        <source>About Quillfern Tavloplan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release Date: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product Home:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support Email:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For more information, please visit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2021-%1 Quillfern. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Baseline</name>
    <message>
        <source>Complete project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baseline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Last saved </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorDialog</name>
    <message>
        <source>Pick Screen Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColumnCustomizeDialog</name>
    <message>
        <source>Manage Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColumnMapDialog</name>
    <message>
        <source>Predecessors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Quillfern Tavloplan:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map to %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map to Quillfern Tavloplan:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already exists in this map.&lt;br&gt; Are you sure you want to modify it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must map at least ID, Task, Start, Finish columns!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DayTimeDelegate</name>
    <message>
        <source>Quillfern Tavloplan</source>
        <translation type="unfinished">Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Time intervals overlap, please change the range.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DockTitleBar</name>
    <message>
        <source>Show Pannel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Pannel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DurationText</name>
    <message>
        <source>&quot;%1&quot; is not a duration. Type a number, such as 3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A duration cannot be negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A duration can be at most %1 %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExcelDialog</name>
    <message>
        <source>Quillfern Tavloplan Map Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel Map Quillfern Tavloplan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>excel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExceptionDelegate</name>
    <message>
        <source>Quillfern Tavloplan</source>
        <translation type="unfinished">Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Date intervals overlap, please change the range.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExternalOpener</name>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Le fichier « %1 » n’existe pas.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a program and will not be run. Open the folder that holds it?</source>
        <translation>« %1 » est un programme et ne sera pas lancé. Ouvrir le dossier qui le contient ?</translation>
    </message>
    <message>
        <source>The address is not valid.</source>
        <translation>L’adresse n’est pas valide.</translation>
    </message>
    <message>
        <source>Addresses of the kind &quot;%1&quot; are not opened.</source>
        <translation>Les adresses de type « %1 » ne sont pas ouvertes.</translation>
    </message>
    <message>
        <source>No program on this computer could open &quot;%1&quot;.</source>
        <translation>Aucun programme de cet ordinateur n’a pu ouvrir « %1 ».</translation>
    </message>
</context>
<context>
    <name>FileRecoveryDialog</name>
    <message>
        <source>File recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillfern Tavloplan terminated abnormally. The following files have been recovered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Quillfern Tavloplan has automatically recovered the following files. Save the ones you wish to keep.&lt;/p&gt;                                &lt;p&gt;Available files:&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished">Ouvrir</translation>
    </message>
    <message>
        <source>Delete Recovery Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the files?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>Quillfern Tavloplan XML Files (*.tlpx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adobe PDF(*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Format(*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel Format(*.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel Format(*.xls)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microsoft Project XML Files (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microsoft Project(*.mpp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word Format(*.docx)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FindReplaceDialog</name>
    <message>
        <source>Find &amp; Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole words only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure the front task is complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We&apos;re finished searching the page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not find what you are looking for!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t find what you want to replace!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GalleryItemColor</name>
    <message>
        <source>Dark Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GanttGraphicsView</name>
    <message>
        <source>Show Today Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll To Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll To Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavloplan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure the front task is complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Total Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resources:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage Complete:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GanttOptionWidget</name>
    <message>
        <source>Year</source>
        <translation type="unfinished">Année</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation type="unfinished">Trimestre</translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished">Mois</translation>
    </message>
    <message>
        <source>Week</source>
        <translation type="unfinished">Semaine</translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour</source>
        <translation type="unfinished">Heure</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished">Minute</translation>
    </message>
    <message>
        <source>Working Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nonworking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select an exception day you have set from the following list first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Describe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day working time table:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception day table:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Title Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Progress:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major Unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor Unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Specific Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The progress is automatically set to the current time, causing the progress you set to be invalid and cannot be saved. &lt;br/&gt;Are you sure to do this?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress is not automatically set, you can set the progress value according to the project progress. &lt;br/&gt;Are you sure to do this?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavloplan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillfern Tavloplan</source>
        <translation type="unfinished">Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Please keep at least one working day and one working time period.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphicsPage</name>
    <message>
        <source>Export to Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to the graphics file to make this document available from any computer as image.  BMP, JPEG, PNG, GIF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to the graphics file to mutiple page tiff file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIFF Image(*.tif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG Image(*.png);;JPEG Image(*.jpg);;Bitmap Image(*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIFF pictures cannot be written: the image format plugins are not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export failed! %1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GtTreeView</name>
    <message>
        <source>Hide Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Sub Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll To Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Milestone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Hyperlink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Resources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavloplan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate task name! &lt;br/&gt;Do you want to continue using duplicate task name?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure the front task is complete.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HyperLinkPage</name>
    <message>
        <source>Hyperlink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relative Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path Save:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File or application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hyperlink File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 no task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 address is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportMpp</name>
    <message>
        <source>The converter for Microsoft Project (.mpp) files is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The temporary folder could not be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be converted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The converted file of &quot;%1&quot; could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemDelegate</name>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link error!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkPage</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predecessors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No selected task.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadingDialog</name>
    <message>
        <source>Importing the Microsoft Project file...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Sign In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account sign in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign In . . . </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account can not be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password can not be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account or password input error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account format error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network request error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the previous account number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending email...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent email failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent email successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in timed out.</source>
        <translation type="unfinished"></translation>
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
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>Impossible d’ouvrir le fichier !</translation>
    </message>
    <message>
        <source>Welcome to Quillfern Tavloplan</source>
        <translation>Bienvenue dans Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse local file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recent folders yet. The folders of the projects you open and save are listed here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to see everything&lt;br /&gt;you can do with your document&lt;br /&gt;                                  including saving, printing or&lt;br /&gt;sharing it with others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Office</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished">Ouvrir</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recent projects yet. Open one from Local Document, or start one with New.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This document doesn&apos;t exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file has format error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillfern Tavloplan File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Microsoft Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microsoft Project File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Project &lt;br /&gt;Convert Project file into tavlo file then open it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing the Microsoft Project file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too large for the memory available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo levels:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recently used file list:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save auto recover:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export a file name to a printed page or PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the task and don&apos;t change the delay time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the time interval between linked tasks unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default date format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default currency unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change software language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create from an Excel workbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparation of annual Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple project plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marketing activity plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merger acquisition evaluation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOX consistency and technology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classic Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavloplan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recently Used Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure the front task is complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Quillfern Tavloplan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export failed! %1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize Watermark...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Watermark...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a loop of links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name not valid UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus font size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minus font size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw a line through the middle of the selected text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the selected text bold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italicize the selected text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline the selected text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex = {%1}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Themes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review the online video tutorial.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequently Asked Questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut Key Assist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit Quillfern Tavloplan home page to learn more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact Quillfern Tavloplan support team to get more help via email.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display program information, version number and copyright.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gantt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gantt Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resource Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to Gantt Chart.&lt;br/&gt;&lt;br/&gt;Click the arrow to select a different view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut the selection and put it on the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert clipboard contents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the selection and put in on the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form Brush</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the selected content format and apply it to another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Shift+Enter)Add a new task at the end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Sub Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Ctrl + Enter)Add a new sub task below the selected task, one level lower than the selected task.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take a snapshot of the schedule that contains information about tasks, resources, and assignments.&lt;br/&gt;&lt;br/&gt;Compare multiple baselines to see trends in your project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Baseline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove baseline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the previously set baseline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Milestone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The milestone task is used to mark events in the project with a duration of zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodicity Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert tasks that occur periodically during project implementation.&lt;br/&gt;&lt;br/&gt;For example, you could define weekly status meetings as repetitive tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Hyperlink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert a link to a task for quick access to webpage, file or folder. &lt;br /&gt;                                      &lt;br /&gt; Hyperlink can also take you to a certain topic.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outdent Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Ctrl + Left)Outdent task, which may become a summary task.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indent Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Ctrl + Right)Indent task, this task becomes a subtask of the previous task.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you need to complete a task on a different date, you can split the task.&lt;br/&gt;&lt;br/&gt;Click split tasks, and then click the task bar chart that you want to split.You can then drag the split section to the new date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select at least two tasks to link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlink select tasks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change working hours, add exception day, time format, etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll to task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to the area on the view containing the task bar for the selected item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Resources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can add resources or set resource information. &lt;br /&gt;                                      &lt;br /&gt; Resources can be anyone, or materials, costs, equipment, companies, etc. used to complete tasks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find and replace the text in the document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spelling Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the spelling of text. &lt;br /&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These links closed a loop and were removed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These tasks could not be placed after their predecessors: they would pass %1, the last date a task can take, and are held there:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Print Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print your document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get your printer ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print to File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print to a PDF file instead of a printer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing paper size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8.5 in x 11 in </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single page fits in the view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The whole page matches the view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page fits in view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page matches width of the view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No document!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;Print Files (*.prn);;All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was printed: the chosen pages %1 to %2 lie past the last page of this print, page %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print could not be written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print All Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the entire document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Current Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only print the preview page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Custom Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter specific pages to print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncollated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the page you want.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The previous page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The next page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The automatic recovery copy could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings and the recent file lists could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recovered file is in use by another Quillfern Tavloplan window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check auto zoom, uncheck the value of the zoom.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand the selected collapsed task.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse the selected expanded task.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The display position of the selectable column and the mobile column.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize quick access toolbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize Quick Access Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo the previously undone action.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an existing document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the active document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust the start and end dates for all tasks based on the new project start date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has been changed on disk since it was opened. Replace it with this project?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resource</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delayed tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tasks that is behind schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Milestone report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All resources information of the current project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary of Resource</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overused Resource</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control project cost by analyzing cost data and related reports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task cost overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task cost overrun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earned value report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crash flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resource cost description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze your project schedule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick access to your most recent report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the project to the desired format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tasks that will affect the project finish date and can&apos;t be delayed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tasks that have been delayed in comparison with the current date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Behind Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tasks whose finish date exceed their baseline finish date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Level Cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost details of all top-level tasks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resource Cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cost information of all the resources.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The total work, actual work and remaining work of all Subtasks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resource Work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The total work, actual work and remaining work of all work resources.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Allocation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description of task allocation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outline Level </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outline Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays tasks to specify the number of levels at the outline level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WaterMark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert a watermark after the page content.&lt;br/&gt;&lt;br/&gt;                                      This is often used to indicate that a document should receive special treatment, such as confidentiality or special documents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the file recovery dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating Resource Usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mileston</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UnLink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column Hide/Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Resource</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document Resource</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Hyperlink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetBaseLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hyperlinks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining Cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Early Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Early Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Late Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Late Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Early Slack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Late Slack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baseline Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baseline Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baseline Cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predecessors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overtime Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost Per</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OverWork</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual Work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual Cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining Work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Up Work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Up Cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overallocation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASAP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONFIDENTIAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COPY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DO NOT COPY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRAFT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ORIGINAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built-In 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built-In 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built-In 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Watermark</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiButton</name>
    <message>
        <source>Close document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished">Ouvrir</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No to All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OfficeExport</name>
    <message>
        <source>Export failed! %1 could not be written: there was not enough memory to make it. The file that was there is as it was.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OfficePage</name>
    <message>
        <source>Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export failed! %1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PdfEtcPage</name>
    <message>
        <source>PDF Vector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format (*.pdf)...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintSetupDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Paper: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing Page: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintZoomView</name>
    <message>
        <source>Drawing Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Paper</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectPage</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished">Année</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation type="unfinished">Trimestre</translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished">Mois</translation>
    </message>
    <message>
        <source>Week</source>
        <translation type="unfinished">Semaine</translation>
    </message>
    <message>
        <source>Workday</source>
        <translation type="unfinished">Jour ouvré</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation type="unfinished">Heure</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished">Minute</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baseline Cost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Cost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Residual Cost:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>TavloProject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Trimestre</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Workday</source>
        <translation>Jour ouvré</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RefreshWidget</name>
    <message>
        <source>Can not connect!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegistDialog</name>
    <message>
        <source>Sign up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account sign up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The email has been sent successfully.
Please go to your mailbox to activate immediately.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoveBaselineDialog</name>
    <message>
        <source>Remove Baseline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No baseline is set for the current project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No baseline is set for the current task.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unselected task.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResourceDialog</name>
    <message>
        <source>Resource</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default currency unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>resource</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resource name can&apos;t be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resource name can&apos;t be repeated.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResourceStatusView</name>
    <message>
        <source>Show Today Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating Resource Usage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResourceTableView</name>
    <message>
        <source>Hide Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResourceTableWidget</name>
    <message>
        <source>resource%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ribbon::RibbonBackstageView</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RibbonWindow</name>
    <message>
        <source>Minimize the Ribbon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only the tab names on the Ribbon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DPI Aware (new)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Below the Ribbon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Above the Ribbon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common Customization</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>Save failed. You do not have enough access privileges to create the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed. The disk or folder is read-only (a read-only file system).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed. There is not enough free space on the disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed. The file would be larger than the disk or the system allows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed. The folder &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed. A folder of the same name is in the way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed. The file name is longer than the system allows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed. The file could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed. The project is too large to be saved as one package: its tasks take %1, and a package holds at most %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed. A text in the project (a task&apos;s notes, say) is longer than a file may hold: at most %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed. There was not enough memory to write the file. Nothing was written, and the file that was there is as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed. The outline is %1 levels deep, and Microsoft Project XML is written for at most %2 levels. Outdent the deepest tasks, or save the project as a Tavloplan package (.tlpx).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetBaselineDialog</name>
    <message>
        <source>Set Baseline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The baseline has been set at %1.&lt;br/&gt; Are you sure you want to overwrite the data in this baseline?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillfern Tavloplan</source>
        <translation type="unfinished">Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unselected task.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShapeWidget</name>
    <message>
        <source>More Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hatch:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreground:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Delay Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shade/Tint:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpellCheckWidget</name>
    <message>
        <source>Spelling Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dictionary %1 is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The words added to the dictionary could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished, nothing suspicious found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not in dictionary: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Version: </source>
        <translation>Version : </translation>
    </message>
    <message>
        <source>Copyright %1 Quillfern. All rights reserved.</source>
        <translation>Copyright %1 Quillfern. Tous droits réservés.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Quillfern Tavloplan</source>
        <translation type="unfinished">Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Tavloplan is running already but does not answer. Close the running Tavloplan, or end it if it hangs, and start again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StylePage</name>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLTaskEdits</name>
    <message>
        <source>&quot;%1&quot; is not a percentage. Type a number from 0 to 100, such as 50.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tasks on the clipboard could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds more data than one paste takes (at most %1 MB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds more tasks than one paste takes (at most %1). Copy and paste them in parts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to paste these tasks. Nothing was pasted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskCycleDialog</name>
    <message>
        <source>Task Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Cycle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workday</source>
        <translation type="unfinished">Jour ouvré</translation>
    </message>
    <message>
        <source>Recurrence Interval is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The resource schedule is ignored when scheduling this schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recurrence Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recurrence Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule this task to all calendars</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskPage</name>
    <message>
        <source>Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign Resource</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Milestone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coexist with a bar chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Critical Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Delay Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished">Année</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation type="unfinished">Trimestre</translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished">Mois</translation>
    </message>
    <message>
        <source>Week</source>
        <translation type="unfinished">Semaine</translation>
    </message>
    <message>
        <source>Workday</source>
        <translation type="unfinished">Jour ouvré</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation type="unfinished">Heure</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished">Minute</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate task name! &lt;br/&gt;Do you want to continue using duplicate task name?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure the front task is complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavloplan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Resources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resource</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextWidget</name>
    <message>
        <source>more Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add text inside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add text after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ThemeButton</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ThemeWidget</name>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounding Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Business</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fleeting Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lively</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grace</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ui_PrintSetupDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Paper: Letter, 8.5 X 11 in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing Page: Letter, 8.5 X 11 in</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>Software Update Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new version of Tavlo Sketch (V%1) is available.Vew&lt;a href = &quot;%2&quot;&gt;version history&lt;/a&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WaterMarkDialog</name>
    <message>
        <source>No watermark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture watermark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text watermark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASAP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONFIDENTIAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COPY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DONOTCOPY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRAFT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ORIGINAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PERSONAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAMPLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOPSECREF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URGENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semitransparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watermark (*.png *.jpg *.bmp *.jpeg)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WordDialog</name>
    <message>
        <source>Quillfern Tavloplan Map Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word Map Quillfern Tavloplan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XLSDataEngine</name>
    <message>
        <source>There is no project or no file name to export to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project has more rows than an Excel 97-2003 worksheet holds (65,535). Save it as an Excel workbook (.xlsx) instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet &quot;%1&quot; could not be added to the workbook.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The task of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predecessors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file that can be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read as an Excel 97-2003 workbook (.xls): it is missing or damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no file to open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no project or no file to import.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XLSXDataEngine</name>
    <message>
        <source>There is no project or no folder to export to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workbook could not be written into &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The part %1 of &quot;%2&quot; cannot be read: it is damaged, is no XML text, or unpacks to more than the %3 MiB this import reads from one workbook.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The part %1 of &quot;%2&quot; holds a value or text longer than the %3 MiB this import reads as one, or a tag of more than %4 attributes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not an Excel workbook (.xlsx): it is missing, damaged, or has no workbook part.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workbook part of &quot;%1&quot; cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workbook relationships of &quot;%1&quot; cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; names a worksheet that it does not hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; names a part outside its package.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shared strings of &quot;%1&quot; cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The worksheet %1 of &quot;%2&quot; is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a row number out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more text in its cells than this import reads from a workbook of its size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than %1 cells, beyond what this import reads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The worksheet %1 of &quot;%2&quot; cannot be read: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no project to import into.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>document type declarations are not accepted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than %1 namespace declarations in scope, where workbooks declare a handful</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutTavloDialog</name>
    <message>
        <source>About Quillfern Tavloplan</source>
        <translation>Über Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Release Date: </source>
        <translation>Veröffentlicht am: </translation>
    </message>
    <message>
        <source>Product Home:</source>
        <translation>Produktseite:</translation>
    </message>
    <message>
        <source>Support Email:</source>
        <translation>Support-E-Mail:</translation>
    </message>
    <message>
        <source>For more information, please visit:</source>
        <translation>Weitere Informationen finden Sie unter:</translation>
    </message>
    <message>
        <source>Copyright © 2021-%1 Quillfern. All rights reserved.</source>
        <translation>Copyright © 2021-%1 Quillfern. Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>Baseline</name>
    <message>
        <source>Complete project</source>
        <translation>Gesamtes Projekt</translation>
    </message>
    <message>
        <source>Selected task</source>
        <translation>Ausgewählter Vorgang</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Bereich:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Baseline</source>
        <translation>Basisplan</translation>
    </message>
    <message>
        <source> (Last saved </source>
        <translation> (zuletzt gespeichert am </translation>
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
        <translation>Bildschirmfarbe wählen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ColumnCustomizeDialog</name>
    <message>
        <source>Manage Column</source>
        <translation>Spalten verwalten</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ColumnMapDialog</name>
    <message>
        <source>Predecessors</source>
        <translation>Vorgänger</translation>
    </message>
    <message>
        <source>From Quillfern Tavloplan:</source>
        <translation>Aus Quillfern Tavloplan:</translation>
    </message>
    <message>
        <source>From %1:</source>
        <translation>Aus %1:</translation>
    </message>
    <message>
        <source>Map to %1:</source>
        <translation>Zuordnen zu %1:</translation>
    </message>
    <message>
        <source>Map to Quillfern Tavloplan:</source>
        <translation>Zuordnen zu Quillfern Tavloplan:</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>Zuordnung ändern</translation>
    </message>
    <message>
        <source>Already exists in this map.&lt;br&gt; Are you sure you want to modify it?</source>
        <translation>Ist in dieser Zuordnung bereits vorhanden.&lt;br&gt; Möchten Sie sie wirklich ändern?</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Must map at least ID, Task, Start, Finish columns!</source>
        <translation>Mindestens die Spalten Nr., Vorgang, Anfang und Ende müssen zugeordnet werden!</translation>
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
        <translation>Die Zeiträume überschneiden sich. Bitte ändern Sie den Bereich.</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
</context>
<context>
    <name>DockTitleBar</name>
    <message>
        <source>Show Pannel</source>
        <translation>Bereich einblenden</translation>
    </message>
    <message>
        <source>Hide Pannel</source>
        <translation>Bereich ausblenden</translation>
    </message>
</context>
<context>
    <name>DurationText</name>
    <message>
        <source>&quot;%1&quot; is not a duration. Type a number, such as 3.</source>
        <translation>„%1“ ist keine Dauer. Geben Sie eine Zahl ein, zum Beispiel 3.</translation>
    </message>
    <message>
        <source>A duration cannot be negative.</source>
        <translation>Eine Dauer kann nicht negativ sein.</translation>
    </message>
    <message>
        <source>A duration can be at most %1 %2.</source>
        <translation>Eine Dauer kann höchstens %1 %2 betragen.</translation>
    </message>
</context>
<context>
    <name>ExcelDialog</name>
    <message>
        <source>Quillfern Tavloplan Map Excel</source>
        <translation>Quillfern Tavloplan nach Excel zuordnen</translation>
    </message>
    <message>
        <source>Excel Map Quillfern Tavloplan</source>
        <translation>Excel nach Quillfern Tavloplan zuordnen</translation>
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
        <translation>Die Datumsbereiche überschneiden sich. Bitte ändern Sie den Bereich.</translation>
    </message>
</context>
<context>
    <name>ExternalOpener</name>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Die Datei „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a program and will not be run. Open the folder that holds it?</source>
        <translation>„%1“ ist ein Programm und wird nicht ausgeführt. Den Ordner öffnen, der es enthält?</translation>
    </message>
    <message>
        <source>The address is not valid.</source>
        <translation>Die Adresse ist ungültig.</translation>
    </message>
    <message>
        <source>Addresses of the kind &quot;%1&quot; are not opened.</source>
        <translation>Adressen der Art „%1“ werden nicht geöffnet.</translation>
    </message>
    <message>
        <source>No program on this computer could open &quot;%1&quot;.</source>
        <translation>Kein Programm auf diesem Computer konnte „%1“ öffnen.</translation>
    </message>
</context>
<context>
    <name>FileRecoveryDialog</name>
    <message>
        <source>File recovery</source>
        <translation>Dateiwiederherstellung</translation>
    </message>
    <message>
        <source>Quillfern Tavloplan terminated abnormally. The following files have been recovered.</source>
        <translation>Quillfern Tavloplan wurde unerwartet beendet. Die folgenden Dateien wurden wiederhergestellt.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Quillfern Tavloplan has automatically recovered the following files. Save the ones you wish to keep.&lt;/p&gt;                                &lt;p&gt;Available files:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Quillfern Tavloplan hat die folgenden Dateien automatisch wiederhergestellt. Speichern Sie diejenigen, die Sie behalten möchten.&lt;/p&gt;                                &lt;p&gt;Verfügbare Dateien:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Keine auswählen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Delete Recovery Files</source>
        <translation>Wiederhergestellte Dateien löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Möchten Sie die Datei wirklich löschen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the files?</source>
        <translation>Möchten Sie wirklich alle Dateien löschen?</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>Quillfern Tavloplan XML Files (*.tlpx)</source>
        <translation>Quillfern Tavloplan-XML-Dateien (*.tlpx)</translation>
    </message>
    <message>
        <source>Adobe PDF(*.pdf)</source>
        <translation>Adobe PDF(*.pdf)</translation>
    </message>
    <message>
        <source>PDF Format(*.pdf)</source>
        <translation>PDF-Format(*.pdf)</translation>
    </message>
    <message>
        <source>Excel Format(*.xlsx)</source>
        <translation>Excel-Format(*.xlsx)</translation>
    </message>
    <message>
        <source>Excel Format(*.xls)</source>
        <translation>Excel-Format(*.xls)</translation>
    </message>
    <message>
        <source>Microsoft Project XML Files (*.xml)</source>
        <translation>Microsoft Project-XML-Dateien (*.xml)</translation>
    </message>
    <message>
        <source>Microsoft Project(*.mpp)</source>
        <translation>Microsoft Project(*.mpp)</translation>
    </message>
    <message>
        <source>Word Format(*.docx)</source>
        <translation>Word-Format(*.docx)</translation>
    </message>
</context>
<context>
    <name>FindReplaceDialog</name>
    <message>
        <source>Find &amp; Replace</source>
        <translation>Suchen und Ersetzen</translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation>Ersetzen durch:</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Whole words only</source>
        <translation>Nur ganze Wörter</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Vorheriges suchen</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Alle ersetzen</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Suchen nach:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Spalten:</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Alle Spalten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Set Reminders</source>
        <translation>Erinnerungen festlegen</translation>
    </message>
    <message>
        <source>Make sure the front task is complete.</source>
        <translation>Stellen Sie sicher, dass der vorangehende Vorgang abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>We&apos;re finished searching the page.</source>
        <translation>Die Seite wurde vollständig durchsucht.</translation>
    </message>
    <message>
        <source>Could not find what you are looking for!</source>
        <translation>Der gesuchte Text wurde nicht gefunden!</translation>
    </message>
    <message>
        <source>Can&apos;t find what you want to replace!</source>
        <translation>Der zu ersetzende Text wurde nicht gefunden!</translation>
    </message>
</context>
<context>
    <name>GalleryItemColor</name>
    <message>
        <source>Dark Red</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
</context>
<context>
    <name>GanttGraphicsView</name>
    <message>
        <source>Show Today Line</source>
        <translation>Heute-Linie anzeigen</translation>
    </message>
    <message>
        <source>Roll To Today</source>
        <translation>Zu heute blättern</translation>
    </message>
    <message>
        <source>Roll To Selected</source>
        <translation>Zum ausgewählten Vorgang blättern</translation>
    </message>
    <message>
        <source>Cancel Split</source>
        <translation>Unterbrechung aufheben</translation>
    </message>
    <message>
        <source>Tavloplan</source>
        <translation>Tavloplan</translation>
    </message>
    <message>
        <source>Make sure the front task is complete.</source>
        <translation>Stellen Sie sicher, dass der vorangehende Vorgang abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Task: </source>
        <translation>Vorgang: </translation>
    </message>
    <message>
        <source>Finish: </source>
        <translation>Ende: </translation>
    </message>
    <message>
        <source>Task:</source>
        <translation>Vorgang:</translation>
    </message>
    <message>
        <source>Split Duration:</source>
        <translation>Dauer des Teils:</translation>
    </message>
    <message>
        <source>The Total Duration:</source>
        <translation>Gesamtdauer:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Fortschritt:</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Priorität:</translation>
    </message>
    <message>
        <source>Resources:</source>
        <translation>Ressourcen:</translation>
    </message>
    <message>
        <source>Percentage Complete:</source>
        <translation>% abgeschlossen:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>Finish:</source>
        <translation>Ende:</translation>
    </message>
</context>
<context>
    <name>GanttOptionWidget</name>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Quartal</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Working Hours</source>
        <translation>Arbeitszeit</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Nonworking</source>
        <translation>Arbeitsfrei</translation>
    </message>
    <message>
        <source>Please select an exception day you have set from the following list first.</source>
        <translation>Bitte wählen Sie zuerst in der folgenden Liste einen festgelegten Ausnahmetag aus.</translation>
    </message>
    <message>
        <source>Describe</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Day working time table:</source>
        <translation>Tägliche Arbeitszeiten:</translation>
    </message>
    <message>
        <source>Exception day table:</source>
        <translation>Ausnahmetage:</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Report Title Color:</source>
        <translation>Farbe der Berichtstitel:</translation>
    </message>
    <message>
        <source>Auto Progress:</source>
        <translation>Automatischer Fortschritt:</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>Datumsformat:</translation>
    </message>
    <message>
        <source>Major Unit:</source>
        <translation>Haupteinheit:</translation>
    </message>
    <message>
        <source>Minor Unit:</source>
        <translation>Untereinheit:</translation>
    </message>
    <message>
        <source>Show Specific Time</source>
        <translation>Uhrzeit anzeigen</translation>
    </message>
    <message>
        <source>The progress is automatically set to the current time, causing the progress you set to be invalid and cannot be saved. &lt;br/&gt;Are you sure to do this?</source>
        <translation>Der Fortschritt wird automatisch auf das aktuelle Datum gesetzt; der von Ihnen eingegebene Fortschritt wird ungültig und kann nicht gespeichert werden. &lt;br/&gt;Möchten Sie das wirklich tun?</translation>
    </message>
    <message>
        <source>Progress is not automatically set, you can set the progress value according to the project progress. &lt;br/&gt;Are you sure to do this?</source>
        <translation>Der Fortschritt wird nicht mehr automatisch gesetzt; Sie können ihn selbst nach dem Stand des Projekts eingeben. &lt;br/&gt;Möchten Sie das wirklich tun?</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Quillfern Tavloplan</source>
        <translation>Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Please keep at least one working day and one working time period.</source>
        <translation>Bitte behalten Sie mindestens einen Arbeitstag und einen Arbeitszeitraum.</translation>
    </message>
</context>
<context>
    <name>GraphicsPage</name>
    <message>
        <source>Export to Graphics</source>
        <translation>Als Grafik exportieren</translation>
    </message>
    <message>
        <source>Save to the graphics file to make this document available from any computer as image.  BMP, JPEG, PNG, GIF.</source>
        <translation>Als Grafikdatei speichern, damit dieses Dokument auf jedem Computer als Bild angezeigt werden kann. BMP, JPEG, PNG, GIF.</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Format...</source>
        <translation>Format...</translation>
    </message>
    <message>
        <source>Save to the graphics file to mutiple page tiff file.</source>
        <translation>Als mehrseitige TIFF-Datei speichern.</translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>TIFF Image(*.tif)</source>
        <translation>TIFF-Bild(*.tif)</translation>
    </message>
    <message>
        <source>PNG Image(*.png);;JPEG Image(*.jpg);;Bitmap Image(*.bmp)</source>
        <translation>PNG-Bild(*.png);;JPEG-Bild(*.jpg);;Bitmap-Bild(*.bmp)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>TIFF pictures cannot be written: the image format plugins are not installed.</source>
        <translation>TIFF-Bilder können nicht geschrieben werden: Die Plug-ins für Bildformate sind nicht installiert.</translation>
    </message>
    <message>
        <source>Export failed! %1 could not be written.</source>
        <translation>Export fehlgeschlagen! %1 konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>GtTreeView</name>
    <message>
        <source>Hide Column</source>
        <translation>Spalte ausblenden</translation>
    </message>
    <message>
        <source>Manage Column</source>
        <translation>Spalten verwalten</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Vorgang hinzufügen</translation>
    </message>
    <message>
        <source>Insert Task</source>
        <translation>Vorgang einfügen</translation>
    </message>
    <message>
        <source>Add Sub Task</source>
        <translation>Teilvorgang hinzufügen</translation>
    </message>
    <message>
        <source>Remove Task</source>
        <translation>Vorgang entfernen</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>Höher stufen</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>Tiefer stufen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Alle erweitern</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Alle reduzieren</translation>
    </message>
    <message>
        <source>Roll To Selected</source>
        <translation>Zum ausgewählten Vorgang blättern</translation>
    </message>
    <message>
        <source>Milestone</source>
        <translation>Meilenstein</translation>
    </message>
    <message>
        <source>Insert Hyperlink</source>
        <translation>Hyperlink einfügen</translation>
    </message>
    <message>
        <source>Edit Resources</source>
        <translation>Ressourcen bearbeiten</translation>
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
        <translation>Doppelter Vorgangsname! &lt;br/&gt;Möchten Sie den doppelten Vorgangsnamen trotzdem verwenden?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Make sure the front task is complete.</source>
        <translation>Stellen Sie sicher, dass der vorangehende Vorgang abgeschlossen ist.</translation>
    </message>
</context>
<context>
    <name>HyperLinkPage</name>
    <message>
        <source>Hyperlink</source>
        <translation>Hyperlink</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Task:</source>
        <translation>Vorgang:</translation>
    </message>
    <message>
        <source>Relative Path</source>
        <translation>Relativer Pfad</translation>
    </message>
    <message>
        <source>Absolute Path</source>
        <translation>Absoluter Pfad</translation>
    </message>
    <message>
        <source>Path Save:</source>
        <translation>Pfad speichern als:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Current Document</source>
        <translation>Aktuelles Dokument</translation>
    </message>
    <message>
        <source>File or application</source>
        <translation>Datei oder Anwendung</translation>
    </message>
    <message>
        <source>Internet address</source>
        <translation>Internetadresse</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Verzeichnis öffnen</translation>
    </message>
    <message>
        <source>Hyperlink File</source>
        <translation>Hyperlink-Datei</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>The %1 no task</source>
        <translation>Der Hyperlink „%1“ hat keinen Vorgang</translation>
    </message>
    <message>
        <source>The %1 address is empty</source>
        <translation>Die Adresse des Hyperlinks „%1“ ist leer</translation>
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
        <translation>Der Konverter für Microsoft Project-Dateien (.mpp) ist nicht installiert.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be found.</source>
        <translation>Die Datei „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The temporary folder could not be used.</source>
        <translation>Der temporäre Ordner konnte nicht verwendet werden.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be converted.</source>
        <translation>Die Datei „%1“ konnte nicht konvertiert werden.</translation>
    </message>
    <message>
        <source>The converted file of &quot;%1&quot; could not be read.</source>
        <translation>Die konvertierte Datei von „%1“ konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>ItemDelegate</name>
    <message>
        <source>Link</source>
        <translation>Verknüpfung</translation>
    </message>
    <message>
        <source>Link error!</source>
        <translation>Verknüpfungsfehler!</translation>
    </message>
</context>
<context>
    <name>LinkPage</name>
    <message>
        <source>ID</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Lag</source>
        <translation>Zeitabstand</translation>
    </message>
    <message>
        <source>Predecessors</source>
        <translation>Vorgänger</translation>
    </message>
    <message>
        <source>Successors</source>
        <translation>Nachfolger</translation>
    </message>
    <message>
        <source>No selected task.</source>
        <translation>Kein Vorgang ausgewählt.</translation>
    </message>
</context>
<context>
    <name>LoadingDialog</name>
    <message>
        <source>Importing the Microsoft Project file...</source>
        <translation>Die Microsoft Project-Datei wird importiert...</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Sign In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Account sign in</source>
        <translation>Anmeldung am Konto</translation>
    </message>
    <message>
        <source>Email Account</source>
        <translation>E-Mail-Konto</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Kennwort speichern</translation>
    </message>
    <message>
        <source>Lost password</source>
        <translation>Kennwort vergessen</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>Sign In . . . </source>
        <translation>Anmeldung . . . </translation>
    </message>
    <message>
        <source>Account can not be empty.</source>
        <translation>Das Konto darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Password can not be empty.</source>
        <translation>Das Kennwort darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Account or password input error.</source>
        <translation>Konto oder Kennwort ist falsch.</translation>
    </message>
    <message>
        <source>Account format error.</source>
        <translation>Das Konto hat ein ungültiges Format.</translation>
    </message>
    <message>
        <source>The network request error.</source>
        <translation>Fehler bei der Netzwerkanfrage.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
    <message>
        <source>Please enter the previous account number.</source>
        <translation>Bitte geben Sie die bisherige Kontonummer ein.</translation>
    </message>
    <message>
        <source>Sending email...</source>
        <translation>E-Mail wird gesendet...</translation>
    </message>
    <message>
        <source>Sent email failed.</source>
        <translation>Die E-Mail konnte nicht gesendet werden.</translation>
    </message>
    <message>
        <source>Sent email successfully.</source>
        <translation>Die E-Mail wurde gesendet.</translation>
    </message>
    <message>
        <source>Sign in timed out.</source>
        <translation>Zeitüberschreitung bei der Anmeldung.</translation>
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
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>Die Datei konnte nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>Welcome to Quillfern Tavloplan</source>
        <translation>Willkommen bei Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Browse local file</source>
        <translation>Lokale Datei suchen</translation>
    </message>
    <message>
        <source>Recent Folders</source>
        <translation>Zuletzt verwendete Ordner</translation>
    </message>
    <message>
        <source>No recent folders yet. The folders of the projects you open and save are listed here.</source>
        <translation>Noch keine zuletzt verwendeten Ordner. Hier stehen die Ordner der Projekte, die Sie öffnen und speichern.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Click here to see everything&lt;br /&gt;you can do with your document&lt;br /&gt;                                  including saving, printing or&lt;br /&gt;sharing it with others</source>
        <translation>Klicken Sie hier, um alles zu sehen,&lt;br /&gt;was Sie mit Ihrem Dokument tun können,&lt;br /&gt;                                  darunter Speichern, Drucken oder&lt;br /&gt;Weitergeben an andere</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Close Document</source>
        <translation>Dokument schließen</translation>
    </message>
    <message>
        <source>No documents</source>
        <translation>Keine Dokumente</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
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
        <translation>Anheften</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Local Document</source>
        <translation>Lokales Dokument</translation>
    </message>
    <message>
        <source>No recent projects yet. Open one from Local Document, or start one with New.</source>
        <translation>Noch keine zuletzt verwendeten Projekte. Öffnen Sie eines unter „Lokales Dokument“ oder beginnen Sie eines mit „Neu“.</translation>
    </message>
    <message>
        <source>This document doesn&apos;t exist.</source>
        <translation>Dieses Dokument ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>This file has format error.</source>
        <translation>Das Format dieser Datei ist fehlerhaft.</translation>
    </message>
    <message>
        <source>Quillfern Tavloplan File</source>
        <translation>Quillfern Tavloplan-Datei</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Datei importieren</translation>
    </message>
    <message>
        <source>Import Microsoft Project</source>
        <translation>Microsoft Project importieren</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Microsoft Project File</source>
        <translation>Microsoft Project-Datei</translation>
    </message>
    <message>
        <source>Import Project &lt;br /&gt;Convert Project file into tavlo file then open it.</source>
        <translation>Projekt importieren &lt;br /&gt;Die Project-Datei in eine Tavlo-Datei umwandeln und dann öffnen.</translation>
    </message>
    <message>
        <source>Importing the Microsoft Project file</source>
        <translation>Die Microsoft Project-Datei wird importiert</translation>
    </message>
    <message>
        <source>too large for the memory available</source>
        <translation>zu groß für den verfügbaren Speicher</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Undo levels:</source>
        <translation>Rückgängig-Schritte:</translation>
    </message>
    <message>
        <source>Recently used file list:</source>
        <translation>Liste zuletzt verwendeter Dateien:</translation>
    </message>
    <message>
        <source>entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Save auto recover:</source>
        <translation>AutoWiederherstellen speichern:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Export a file name to a printed page or PDF</source>
        <translation>Dateinamen auf gedruckte Seite oder PDF ausgeben</translation>
    </message>
    <message>
        <source>Move the task and don&apos;t change the delay time</source>
        <translation>Beim Verschieben des Vorgangs die Verzögerung nicht ändern</translation>
    </message>
    <message>
        <source>Keep the time interval between linked tasks unchanged</source>
        <translation>Zeitabstand zwischen verknüpften Vorgängen beibehalten</translation>
    </message>
    <message>
        <source>Default date format:</source>
        <translation>Standarddatumsformat:</translation>
    </message>
    <message>
        <source>Default currency unit:</source>
        <translation>Standardwährung:</translation>
    </message>
    <message>
        <source>Change software language:</source>
        <translation>Sprache des Programms ändern:</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>Create from an Excel workbook</source>
        <translation>Aus einer Excel-Arbeitsmappe erstellen</translation>
    </message>
    <message>
        <source>Preparation of annual Report</source>
        <translation>Erstellung des Jahresberichts</translation>
    </message>
    <message>
        <source>Create a budget</source>
        <translation>Budget erstellen</translation>
    </message>
    <message>
        <source>Simple project plan</source>
        <translation>Einfacher Projektplan</translation>
    </message>
    <message>
        <source>Marketing activity plan</source>
        <translation>Plan für Marketingaktionen</translation>
    </message>
    <message>
        <source>Merger acquisition evaluation</source>
        <translation>Bewertung einer Fusion oder Übernahme</translation>
    </message>
    <message>
        <source>Customer service</source>
        <translation>Kundendienst</translation>
    </message>
    <message>
        <source>SOX consistency and technology</source>
        <translation>SOX-Konformität und Technik</translation>
    </message>
    <message>
        <source>Classic Template</source>
        <translation>Klassische Vorlage</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Tavloplan</source>
        <translation>Tavloplan</translation>
    </message>
    <message>
        <source>Do you want to save %1?</source>
        <translation>Möchten Sie %1 speichern?</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Recently Used Colors</source>
        <translation>Zuletzt verwendete Farben</translation>
    </message>
    <message>
        <source>Standard Colors</source>
        <translation>Standardfarben</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Füllfarbe</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>No Colors</source>
        <translation>Keine Farbe</translation>
    </message>
    <message>
        <source>More Colors</source>
        <translation>Weitere Farben</translation>
    </message>
    <message>
        <source>Set Reminders</source>
        <translation>Erinnerungen festlegen</translation>
    </message>
    <message>
        <source>Make sure the front task is complete.</source>
        <translation>Stellen Sie sicher, dass der vorangehende Vorgang abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Vorgang</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Verknüpfen</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Export Quillfern Tavloplan</source>
        <translation>Quillfern Tavloplan exportieren</translation>
    </message>
    <message>
        <source>Export failed! %1 could not be written.</source>
        <translation>Export fehlgeschlagen! %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Customize Watermark...</source>
        <translation>Benutzerdefiniertes Wasserzeichen...</translation>
    </message>
    <message>
        <source>Remove Watermark...</source>
        <translation>Wasserzeichen entfernen...</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>keine Berechtigung</translation>
    </message>
    <message>
        <source>name too long</source>
        <translation>Name zu lang</translation>
    </message>
    <message>
        <source>a loop of links</source>
        <translation>eine Schleife von Verknüpfungen</translation>
    </message>
    <message>
        <source>name not valid UTF-8</source>
        <translation>Name ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>unknown type</source>
        <translation>unbekannter Typ</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>zu groß</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>beschädigt</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Plus font size.</source>
        <translation>Schrift vergrößern.</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Minus font size.</source>
        <translation>Schrift verkleinern.</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <source>Draw a line through the middle of the selected text.</source>
        <translation>Eine Linie durch die Mitte des markierten Textes ziehen.</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Make the selected text bold.</source>
        <translation>Den markierten Text fett formatieren.</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Italicize the selected text.</source>
        <translation>Den markierten Text kursiv formatieren.</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Underline the selected text.</source>
        <translation>Den markierten Text unterstreichen.</translation>
    </message>
    <message>
        <source>Hex = {%1}</source>
        <translation>Hex = {%1}</translation>
    </message>
    <message>
        <source>Default theme</source>
        <translation>Standarddesign</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Designs</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Review the online video tutorial.</source>
        <translation>Das Online-Video zur Anleitung ansehen.</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Frequently Asked Questions.</source>
        <translation>Häufig gestellte Fragen.</translation>
    </message>
    <message>
        <source>Shortcut Key</source>
        <translation>Tastenkombinationen</translation>
    </message>
    <message>
        <source>Shortcut Key Assist.</source>
        <translation>Hilfe zu den Tastenkombinationen.</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Visit Quillfern Tavloplan home page to learn more information.</source>
        <translation>Die Startseite von Quillfern Tavloplan besuchen, um mehr zu erfahren.</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontakt aufnehmen</translation>
    </message>
    <message>
        <source>Contact Quillfern Tavloplan support team to get more help via email.</source>
        <translation>Das Support-Team von Quillfern Tavloplan per E-Mail um Hilfe bitten.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright.</source>
        <translation>Programminformationen, Versionsnummer und Copyright anzeigen.</translation>
    </message>
    <message>
        <source>Gantt</source>
        <translation>Gantt</translation>
    </message>
    <message>
        <source>Gantt Chart</source>
        <translation>Gantt-Diagramm</translation>
    </message>
    <message>
        <source>Resource Status</source>
        <translation>Ressourcenstatus</translation>
    </message>
    <message>
        <source>Working Calendar</source>
        <translation>Arbeitskalender</translation>
    </message>
    <message>
        <source>Switch to Gantt Chart.&lt;br/&gt;&lt;br/&gt;Click the arrow to select a different view.</source>
        <translation>Zum Gantt-Diagramm wechseln.&lt;br/&gt;&lt;br/&gt;Klicken Sie auf den Pfeil, um eine andere Ansicht zu wählen.</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the clipboard.</source>
        <translation>Die Auswahl ausschneiden und in die Zwischenablage legen.</translation>
    </message>
    <message>
        <source>Patse</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Insert clipboard contents.</source>
        <translation>Den Inhalt der Zwischenablage einfügen.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy the selection and put in on the clipboard.</source>
        <translation>Die Auswahl kopieren und in die Zwischenablage legen.</translation>
    </message>
    <message>
        <source>Form Brush</source>
        <translation>Format übertragen</translation>
    </message>
    <message>
        <source>Copy the selected content format and apply it to another.</source>
        <translation>Das Format des markierten Inhalts kopieren und auf anderen Inhalt anwenden.</translation>
    </message>
    <message>
        <source>Format Font</source>
        <translation>Schriftformat</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Vorgang hinzufügen</translation>
    </message>
    <message>
        <source>(Shift+Enter)Add a new task at the end.</source>
        <translation>(Umschalt+Eingabe) Einen neuen Vorgang am Ende hinzufügen.</translation>
    </message>
    <message>
        <source>Add Sub Task</source>
        <translation>Teilvorgang hinzufügen</translation>
    </message>
    <message>
        <source>(Ctrl + Enter)Add a new sub task below the selected task, one level lower than the selected task.</source>
        <translation>(Strg + Eingabe) Einen neuen Teilvorgang unter dem ausgewählten Vorgang hinzufügen, eine Ebene tiefer als dieser.</translation>
    </message>
    <message>
        <source>Take a snapshot of the schedule that contains information about tasks, resources, and assignments.&lt;br/&gt;&lt;br/&gt;Compare multiple baselines to see trends in your project.</source>
        <translation>Eine Momentaufnahme des Zeitplans mit den Angaben zu Vorgängen, Ressourcen und Zuordnungen speichern.&lt;br/&gt;&lt;br/&gt;Vergleichen Sie mehrere Basispläne, um Entwicklungen in Ihrem Projekt zu erkennen.</translation>
    </message>
    <message>
        <source>Set Baseline</source>
        <translation>Basisplan festlegen</translation>
    </message>
    <message>
        <source>Remove baseline</source>
        <translation>Basisplan entfernen</translation>
    </message>
    <message>
        <source>Delete the previously set baseline.</source>
        <translation>Den zuvor festgelegten Basisplan löschen.</translation>
    </message>
    <message>
        <source>Milestone</source>
        <translation>Meilenstein</translation>
    </message>
    <message>
        <source>The milestone task is used to mark events in the project with a duration of zero.</source>
        <translation>Ein Meilenstein markiert ein Ereignis im Projekt und hat die Dauer null.</translation>
    </message>
    <message>
        <source>Periodicity Task</source>
        <translation>Periodischer Vorgang</translation>
    </message>
    <message>
        <source>Insert tasks that occur periodically during project implementation.&lt;br/&gt;&lt;br/&gt;For example, you could define weekly status meetings as repetitive tasks</source>
        <translation>Vorgänge einfügen, die während des Projekts regelmäßig wiederkehren.&lt;br/&gt;&lt;br/&gt;Zum Beispiel können Sie wöchentliche Statusbesprechungen als periodische Vorgänge festlegen</translation>
    </message>
    <message>
        <source>Insert Hyperlink</source>
        <translation>Hyperlink einfügen</translation>
    </message>
    <message>
        <source>Insert a link to a task for quick access to webpage, file or folder. &lt;br /&gt;                                      &lt;br /&gt; Hyperlink can also take you to a certain topic.</source>
        <translation>Eine Verknüpfung zu einem Vorgang einfügen, um schnell eine Webseite, eine Datei oder einen Ordner zu öffnen. &lt;br /&gt;                                      &lt;br /&gt; Ein Hyperlink kann Sie auch zu einem bestimmten Thema führen.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Outdent Task</source>
        <translation>Höher stufen</translation>
    </message>
    <message>
        <source>(Ctrl + Left)Outdent task, which may become a summary task.</source>
        <translation>(Strg + Links) Den Vorgang höher stufen; er kann dadurch zum Sammelvorgang werden.</translation>
    </message>
    <message>
        <source>Indent Task</source>
        <translation>Tiefer stufen</translation>
    </message>
    <message>
        <source>(Ctrl + Right)Indent task, this task becomes a subtask of the previous task.</source>
        <translation>(Strg + Rechts) Den Vorgang tiefer stufen; er wird zum Teilvorgang des vorigen Vorgangs.</translation>
    </message>
    <message>
        <source>Split Task</source>
        <translation>Unterbrechen</translation>
    </message>
    <message>
        <source>If you need to complete a task on a different date, you can split the task.&lt;br/&gt;&lt;br/&gt;Click split tasks, and then click the task bar chart that you want to split.You can then drag the split section to the new date.</source>
        <translation>Wenn ein Vorgang an verschiedenen Tagen erledigt werden soll, können Sie ihn unterbrechen.&lt;br/&gt;&lt;br/&gt;Klicken Sie auf „Vorgang unterbrechen“ und dann auf den Balken des Vorgangs, den Sie unterbrechen möchten. Danach können Sie den abgetrennten Teil auf das neue Datum ziehen.</translation>
    </message>
    <message>
        <source>Select at least two tasks to link.</source>
        <translation>Wählen Sie mindestens zwei Vorgänge zum Verknüpfen aus.</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Verknüpfung lösen</translation>
    </message>
    <message>
        <source>Unlink select tasks.</source>
        <translation>Die Verknüpfung der ausgewählten Vorgänge lösen.</translation>
    </message>
    <message>
        <source>Insert Task</source>
        <translation>Vorgang einfügen</translation>
    </message>
    <message>
        <source>Remove Task</source>
        <translation>Vorgang entfernen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Zur Auswahl</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Arbeit</translation>
    </message>
    <message>
        <source>Working Hours</source>
        <translation>Arbeitszeit</translation>
    </message>
    <message>
        <source>Change working hours, add exception day, time format, etc.</source>
        <translation>Arbeitszeit ändern, Ausnahmetage hinzufügen, Zeitformat festlegen usw.</translation>
    </message>
    <message>
        <source>Scroll to task</source>
        <translation>Zum Vorgang</translation>
    </message>
    <message>
        <source>Move to the area on the view containing the task bar for the selected item.</source>
        <translation>Die Ansicht zu dem Bereich bewegen, in dem der Balken des ausgewählten Vorgangs liegt.</translation>
    </message>
    <message>
        <source>Edit Resources</source>
        <translation>Ressourcen bearbeiten</translation>
    </message>
    <message>
        <source>Can add resources or set resource information. &lt;br /&gt;                                      &lt;br /&gt; Resources can be anyone, or materials, costs, equipment, companies, etc. used to complete tasks.</source>
        <translation>Ressourcen hinzufügen oder Ressourceninformationen festlegen. &lt;br /&gt;                                      &lt;br /&gt; Ressourcen können Personen sein oder Material, Kosten, Ausrüstung, Unternehmen usw., die zur Erledigung von Vorgängen eingesetzt werden.</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find and replace the text in the document.</source>
        <translation>Text im Dokument suchen und ersetzen.</translation>
    </message>
    <message>
        <source>Spelling Check</source>
        <translation>Rechtschreibprüfung</translation>
    </message>
    <message>
        <source>Check the spelling of text. &lt;br /&gt;</source>
        <translation>Die Rechtschreibung des Textes prüfen. &lt;br /&gt;</translation>
    </message>
    <message>
        <source>These links closed a loop and were removed:</source>
        <translation>Diese Verknüpfungen bildeten eine Schleife und wurden entfernt:</translation>
    </message>
    <message>
        <source>These tasks could not be placed after their predecessors: they would pass %1, the last date a task can take, and are held there:</source>
        <translation>Diese Vorgänge konnten nicht nach ihren Vorgängern eingeplant werden: Sie würden %1 überschreiten, das letzte Datum, das ein Vorgang annehmen kann, und werden dort gehalten:</translation>
    </message>
    <message>
        <source>Portrait Orientation</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape Orientation</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Exemplare:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>More Print Setup...</source>
        <translation>Weitere Druckeinstellungen...</translation>
    </message>
    <message>
        <source>Print your document.</source>
        <translation>Das Dokument drucken.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Get your printer ready.</source>
        <translation>Drucker vorbereiten.</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>Kein Drucker</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Printer Properties</source>
        <translation>Druckereigenschaften</translation>
    </message>
    <message>
        <source>Print to File</source>
        <translation>In Datei drucken</translation>
    </message>
    <message>
        <source>Print to a PDF file instead of a printer.</source>
        <translation>In eine PDF-Datei statt auf einen Drucker drucken.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Printing paper size.</source>
        <translation>Papierformat für den Druck.</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>8.5 in x 11 in </source>
        <translation>8,5 Zoll x 11 Zoll </translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Print property</source>
        <translation>Druckeigenschaften</translation>
    </message>
    <message>
        <source>No printer available.</source>
        <translation>Kein Drucker verfügbar.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Druckeinrichtung</translation>
    </message>
    <message>
        <source>Single page fits in the view.</source>
        <translation>Eine Seite passt in die Ansicht.</translation>
    </message>
    <message>
        <source>The whole page matches the view.</source>
        <translation>Die ganze Seite passt zur Ansicht.</translation>
    </message>
    <message>
        <source>Page fits in view</source>
        <translation>Seite an Ansicht anpassen</translation>
    </message>
    <message>
        <source>Page matches width of the view</source>
        <translation>Seite an Breite der Ansicht anpassen</translation>
    </message>
    <message>
        <source>No document!</source>
        <translation>Kein Dokument!</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;Print Files (*.prn);;All Files (*.*)</source>
        <translation>PDF-Dateien (*.pdf);;Druckdateien (*.prn);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Nothing was printed: the chosen pages %1 to %2 lie past the last page of this print, page %3.</source>
        <translation>Es wurde nichts gedruckt: Die gewählten Seiten %1 bis %2 liegen hinter der letzten Seite dieses Drucks, Seite %3.</translation>
    </message>
    <message>
        <source>The print could not be written to %1.</source>
        <translation>Der Druck konnte nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation>Vorschau...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Print All Pages</source>
        <translation>Alle Seiten drucken</translation>
    </message>
    <message>
        <source>Print the entire document</source>
        <translation>Das ganze Dokument drucken</translation>
    </message>
    <message>
        <source>Print Current Page</source>
        <translation>Aktuelle Seite drucken</translation>
    </message>
    <message>
        <source>Only print the preview page</source>
        <translation>Nur die Seite der Vorschau drucken</translation>
    </message>
    <message>
        <source>Print Custom Range</source>
        <translation>Benutzerdefinierter Bereich</translation>
    </message>
    <message>
        <source>Enter specific pages to print</source>
        <translation>Bestimmte Seiten zum Drucken eingeben</translation>
    </message>
    <message>
        <source>Collated</source>
        <translation>Sortiert</translation>
    </message>
    <message>
        <source>Uncollated</source>
        <translation>Nicht sortiert</translation>
    </message>
    <message>
        <source>Print the page you want.</source>
        <translation>Die gewünschte Seite drucken.</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>The previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>The next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>The automatic recovery copy could not be saved.</source>
        <translation>Die automatische Wiederherstellungskopie konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The settings and the recent file lists could not be saved.</source>
        <translation>Die Einstellungen und die Listen zuletzt verwendeter Dateien konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The recovered file is in use by another Quillfern Tavloplan window.</source>
        <translation>Die wiederhergestellte Datei wird von einem anderen Quillfern Tavloplan-Fenster verwendet.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom out.</source>
        <translation>Verkleinern.</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom in.</source>
        <translation>Vergrößern.</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <translation>Automatischer Zoom</translation>
    </message>
    <message>
        <source>Check auto zoom, uncheck the value of the zoom.</source>
        <translation>Aktiviert: automatisch zoomen; deaktiviert: den eingestellten Zoomwert verwenden.</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Erweitern</translation>
    </message>
    <message>
        <source>Expand the selected collapsed task.</source>
        <translation>Den ausgewählten reduzierten Vorgang erweitern.</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Reduzieren</translation>
    </message>
    <message>
        <source>Collapse the selected expanded task.</source>
        <translation>Den ausgewählten erweiterten Vorgang reduzieren.</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Alle erweitern</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Alle reduzieren</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>The display position of the selectable column and the mobile column.</source>
        <translation>Die anzuzeigenden Spalten wählen und ihre Reihenfolge ändern.</translation>
    </message>
    <message>
        <source>Customize quick access toolbar.</source>
        <translation>Symbolleiste für den Schnellzugriff anpassen.</translation>
    </message>
    <message>
        <source>Customize Quick Access Toolbar</source>
        <translation>Symbolleiste für den Schnellzugriff anpassen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Redo the previously undone action.</source>
        <translation>Die zuletzt rückgängig gemachte Aktion wiederholen.</translation>
    </message>
    <message>
        <source>Create a new document.</source>
        <translation>Ein neues Dokument erstellen.</translation>
    </message>
    <message>
        <source>Open an existing document.</source>
        <translation>Ein vorhandenes Dokument öffnen.</translation>
    </message>
    <message>
        <source>Save the active document.</source>
        <translation>Das aktive Dokument speichern.</translation>
    </message>
    <message>
        <source>Print the active document.</source>
        <translation>Das aktive Dokument drucken.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Mobile Project</source>
        <translation>Projekt verschieben</translation>
    </message>
    <message>
        <source>Adjust the start and end dates for all tasks based on the new project start date.</source>
        <translation>Anfangs- und Endtermine aller Vorgänge an den neuen Projektanfang anpassen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has been changed on disk since it was opened. Replace it with this project?</source>
        <translation>Die Datei „%1“ wurde seit dem Öffnen auf dem Datenträger geändert. Durch dieses Projekt ersetzen?</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Ressource</translation>
    </message>
    <message>
        <source>Task Reports</source>
        <translation>Vorgangsberichte</translation>
    </message>
    <message>
        <source>Critical task</source>
        <translation>Kritischer Vorgang</translation>
    </message>
    <message>
        <source>Delayed tasks</source>
        <translation>Verzögerte Vorgänge</translation>
    </message>
    <message>
        <source>Tasks that is behind schedule</source>
        <translation>Vorgänge, die hinter dem Zeitplan liegen</translation>
    </message>
    <message>
        <source>Milestone report</source>
        <translation>Meilensteinbericht</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ressourcen</translation>
    </message>
    <message>
        <source>All resources information of the current project.</source>
        <translation>Alle Ressourceninformationen des aktuellen Projekts.</translation>
    </message>
    <message>
        <source>Summary of Resource</source>
        <translation>Ressourcenübersicht</translation>
    </message>
    <message>
        <source>Overused Resource</source>
        <translation>Überlastete Ressourcen</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Control project cost by analyzing cost data and related reports.</source>
        <translation>Die Projektkosten durch Auswertung der Kostendaten und zugehöriger Berichte steuern.</translation>
    </message>
    <message>
        <source>Task cost overview</source>
        <translation>Übersicht der Vorgangskosten</translation>
    </message>
    <message>
        <source>Task cost overrun</source>
        <translation>Kostenüberschreitung der Vorgänge</translation>
    </message>
    <message>
        <source>Earned value report</source>
        <translation>Bericht zum Ertragswert</translation>
    </message>
    <message>
        <source>Crash flow</source>
        <translation>Cashflow</translation>
    </message>
    <message>
        <source>Resource cost description</source>
        <translation>Beschreibung der Ressourcenkosten</translation>
    </message>
    <message>
        <source>Underway</source>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <source>Analyze your project schedule.</source>
        <translation>Den Zeitplan des Projekts auswerten.</translation>
    </message>
    <message>
        <source>Quick access to your most recent report.</source>
        <translation>Schneller Zugriff auf Ihren zuletzt verwendeten Bericht.</translation>
    </message>
    <message>
        <source>Export the project to the desired format.</source>
        <translation>Das Projekt im gewünschten Format exportieren.</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Task Information</source>
        <translation>Vorgangsinformationen</translation>
    </message>
    <message>
        <source>Critical Tasks</source>
        <translation>Kritische Vorgänge</translation>
    </message>
    <message>
        <source>Tasks that will affect the project finish date and can&apos;t be delayed.</source>
        <translation>Vorgänge, die den Endtermin des Projekts beeinflussen und sich nicht verzögern dürfen.</translation>
    </message>
    <message>
        <source>Delay Tasks</source>
        <translation>Verzögerte Vorgänge</translation>
    </message>
    <message>
        <source>Tasks that have been delayed in comparison with the current date.</source>
        <translation>Vorgänge, die gegenüber dem aktuellen Datum verzögert sind.</translation>
    </message>
    <message>
        <source>Behind Tasks</source>
        <translation>Verspätete Vorgänge</translation>
    </message>
    <message>
        <source>Tasks whose finish date exceed their baseline finish date.</source>
        <translation>Vorgänge, deren Endtermin den Endtermin ihres Basisplans überschreitet.</translation>
    </message>
    <message>
        <source>Top Level Cost</source>
        <translation>Kosten der obersten Ebene</translation>
    </message>
    <message>
        <source>Cost details of all top-level tasks.</source>
        <translation>Kostendetails aller Vorgänge der obersten Ebene.</translation>
    </message>
    <message>
        <source>Resource Cost</source>
        <translation>Ressourcenkosten</translation>
    </message>
    <message>
        <source>The cost information of all the resources.</source>
        <translation>Die Kosteninformationen aller Ressourcen.</translation>
    </message>
    <message>
        <source>Task Work</source>
        <translation>Vorgangsarbeit</translation>
    </message>
    <message>
        <source>The total work, actual work and remaining work of all Subtasks.</source>
        <translation>Gesamte, aktuelle und verbleibende Arbeit aller Teilvorgänge.</translation>
    </message>
    <message>
        <source>Resource Work</source>
        <translation>Ressourcenarbeit</translation>
    </message>
    <message>
        <source>The total work, actual work and remaining work of all work resources.</source>
        <translation>Gesamte, aktuelle und verbleibende Arbeit aller Arbeitsressourcen.</translation>
    </message>
    <message>
        <source>Task Allocation</source>
        <translation>Vorgangszuordnung</translation>
    </message>
    <message>
        <source>Description of task allocation.</source>
        <translation>Beschreibung der Vorgangszuordnung.</translation>
    </message>
    <message>
        <source>Outline Level </source>
        <translation>Gliederungsebene </translation>
    </message>
    <message>
        <source>Show all levels</source>
        <translation>Alle Ebenen anzeigen</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Outline Level</source>
        <translation>Gliederungsebene</translation>
    </message>
    <message>
        <source>Displays tasks to specify the number of levels at the outline level.</source>
        <translation>Vorgänge bis zur angegebenen Gliederungsebene anzeigen.</translation>
    </message>
    <message>
        <source>WaterMark</source>
        <translation>Wasserzeichen</translation>
    </message>
    <message>
        <source>Insert a watermark after the page content.&lt;br/&gt;&lt;br/&gt;                                      This is often used to indicate that a document should receive special treatment, such as confidentiality or special documents.</source>
        <translation>Ein Wasserzeichen hinter dem Seiteninhalt einfügen.&lt;br/&gt;&lt;br/&gt;                                      Damit wird oft angezeigt, dass ein Dokument besonders zu behandeln ist, etwa weil es vertraulich ist.</translation>
    </message>
    <message>
        <source>File Recovery</source>
        <translation>Dateiwiederherstellung</translation>
    </message>
    <message>
        <source>Show the file recovery dialog.</source>
        <translation>Das Fenster zur Dateiwiederherstellung anzeigen.</translation>
    </message>
    <message>
        <source>Calculating Resource Usage</source>
        <translation>Ressourcenauslastung wird berechnet</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>Tiefer stufen</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>Höher stufen</translation>
    </message>
    <message>
        <source>Mileston</source>
        <translation>Meilenstein</translation>
    </message>
    <message>
        <source>UnLink</source>
        <translation>Verknüpfung lösen</translation>
    </message>
    <message>
        <source>Column Hide/Show</source>
        <translation>Spalte aus-/einblenden</translation>
    </message>
    <message>
        <source>Column Move</source>
        <translation>Spalte verschieben</translation>
    </message>
    <message>
        <source>Column Size</source>
        <translation>Spaltenbreite</translation>
    </message>
    <message>
        <source>Replace Text</source>
        <translation>Text ersetzen</translation>
    </message>
    <message>
        <source>Task Resource</source>
        <translation>Vorgangsressource</translation>
    </message>
    <message>
        <source>Document Resource</source>
        <translation>Dokumentressource</translation>
    </message>
    <message>
        <source>Edit Hyperlink</source>
        <translation>Hyperlink bearbeiten</translation>
    </message>
    <message>
        <source>Document Change</source>
        <translation>Dokumentänderung</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Unterbrechen</translation>
    </message>
    <message>
        <source>SetBaseLine</source>
        <translation>Basisplan festlegen</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Hyperlinks</source>
        <translation>Hyperlinks</translation>
    </message>
    <message>
        <source>Remaining Cost</source>
        <translation>Verbleibende Kosten</translation>
    </message>
    <message>
        <source>Early Start</source>
        <translation>Frühester Anfang</translation>
    </message>
    <message>
        <source>Early Finish</source>
        <translation>Frühestes Ende</translation>
    </message>
    <message>
        <source>Late Start</source>
        <translation>Spätester Anfang</translation>
    </message>
    <message>
        <source>Late Finish</source>
        <translation>Spätestes Ende</translation>
    </message>
    <message>
        <source>Early Slack</source>
        <translation>Frühe Pufferzeit</translation>
    </message>
    <message>
        <source>Late Slack</source>
        <translation>Späte Pufferzeit</translation>
    </message>
    <message>
        <source>Critical Path</source>
        <translation>Kritischer Weg</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Baseline Start</source>
        <translation>Geplanter Anfang</translation>
    </message>
    <message>
        <source>Baseline Finish</source>
        <translation>Geplantes Ende</translation>
    </message>
    <message>
        <source>Baseline Cost</source>
        <translation>Geplante Kosten</translation>
    </message>
    <message>
        <source>Predecessors</source>
        <translation>Vorgänger</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Max Units</source>
        <translation>Max. Einheiten</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Standard Rate</source>
        <translation>Standardsatz</translation>
    </message>
    <message>
        <source>Overtime Rate</source>
        <translation>Überstundensatz</translation>
    </message>
    <message>
        <source>Cost Per</source>
        <translation>Kosten pro Einsatz</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>OverWork</source>
        <translation>Überstunden</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Ausrüstung</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Unternehmen</translation>
    </message>
    <message>
        <source>Actual Work</source>
        <translation>Aktuelle Arbeit</translation>
    </message>
    <message>
        <source>Actual Cost</source>
        <translation>Aktuelle Kosten</translation>
    </message>
    <message>
        <source>Remaining Work</source>
        <translation>Verbleibende Arbeit</translation>
    </message>
    <message>
        <source>Add Up Work</source>
        <translation>Kumulierte Arbeit</translation>
    </message>
    <message>
        <source>Add Up Cost</source>
        <translation>Kumulierte Kosten</translation>
    </message>
    <message>
        <source>Overallocation</source>
        <translation>Überlastung</translation>
    </message>
    <message>
        <source>ASAP</source>
        <translation>EILT</translation>
    </message>
    <message>
        <source>CONFIDENTIAL</source>
        <translation>VERTRAULICH</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>KOPIE</translation>
    </message>
    <message>
        <source>DO NOT COPY</source>
        <translation>NICHT KOPIEREN</translation>
    </message>
    <message>
        <source>DRAFT</source>
        <translation>ENTWURF</translation>
    </message>
    <message>
        <source>ORIGINAL</source>
        <translation>ORIGINAL</translation>
    </message>
    <message>
        <source>Built-In 1</source>
        <translation>Integriert 1</translation>
    </message>
    <message>
        <source>Built-In 2</source>
        <translation>Integriert 2</translation>
    </message>
    <message>
        <source>Built-In 3</source>
        <translation>Integriert 3</translation>
    </message>
    <message>
        <source>Custom Watermark</source>
        <translation>Benutzerdefiniertes Wasserzeichen</translation>
    </message>
    <message>
        <source>Overwork</source>
        <translation>Überstunden</translation>
    </message>
    <message>
        <source>Assignments</source>
        <translation>Zuordnungen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Work</source>
        <comment>the Home group of working hours</comment>
        <translation>Arbeit</translation>
    </message>
    <message>
        <source>in an encoding not read here (UTF-8, UTF-16, UTF-32 and the single-byte Latin ones are)</source>
        <translation>in einer hier nicht gelesenen Kodierung (gelesen werden UTF-8, UTF-16, UTF-32 und die lateinischen Ein-Byte-Kodierungen)</translation>
    </message>
    <message>
        <source>The workbook carries no working time (holidays, working days and hours), and this plan&apos;s differs from the one it was written with. These tasks keep the durations, work and cost the workbook gives them; their finishes follow this plan&apos;s working time:</source>
        <translation>Die Arbeitsmappe enthält keine Arbeitszeit (Feiertage, Arbeitstage und -stunden), und die dieses Plans weicht von der ab, mit der sie geschrieben wurde. Diese Vorgänge behalten die Dauer, die Arbeit und die Kosten aus der Arbeitsmappe; ihr Ende folgt der Arbeitszeit dieses Plans:</translation>
    </message>
    <message>
        <source>Export failed! %1 could not be written: the temporary folder &quot;%2&quot; cannot be used.</source>
        <translation>Export fehlgeschlagen! %1 konnte nicht geschrieben werden: Der temporäre Ordner „%2“ kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>Export failed! %1 could not be written: the temporary folder &quot;%2&quot; does not exist.</source>
        <translation>Export fehlgeschlagen! %1 konnte nicht geschrieben werden: Der temporäre Ordner „%2“ existiert nicht.</translation>
    </message>
</context>
<context>
    <name>MdiButton</name>
    <message>
        <source>Close document</source>
        <translation>Dokument schließen</translation>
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
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja, alle</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Nein, keine</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standardwerte wiederherstellen</translation>
    </message>
</context>
<context>
    <name>OfficeExport</name>
    <message>
        <source>Export failed! %1 could not be written: there was not enough memory to make it. The file that was there is as it was.</source>
        <translation>Export fehlgeschlagen! %1 konnte nicht geschrieben werden: Es war nicht genug Speicher vorhanden, um die Datei zu erstellen. Die vorhandene Datei ist unverändert.</translation>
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
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Export failed! %1 could not be written.</source>
        <translation>Export fehlgeschlagen! %1 konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>PdfEtcPage</name>
    <message>
        <source>PDF Vector</source>
        <translation>PDF-Vektor</translation>
    </message>
    <message>
        <source>Format (*.pdf)...</source>
        <translation>Format (*.pdf)...</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Printer Paper: </source>
        <translation>Druckerpapier: </translation>
    </message>
    <message>
        <source>Drawing Page: </source>
        <translation>Zeichenseite: </translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Print Zoom</source>
        <translation>Druckzoom</translation>
    </message>
    <message>
        <source>Adjust to</source>
        <translation>Anpassen auf</translation>
    </message>
    <message>
        <source>Fit to</source>
        <translation>Einpassen auf</translation>
    </message>
    <message>
        <source>Sheet(s)</source>
        <translation>Blatt</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Toggle Icon</source>
        <translation>Symbol umschalten</translation>
    </message>
    <message>
        <source>Printer Paper: Letter, 8.5 X 11 in</source>
        <translation>Druckerpapier: Letter, 8,5 x 11 Zoll</translation>
    </message>
    <message>
        <source>Drawing Page: Letter, 8.5 X 11 in</source>
        <translation>Zeichenseite: Letter, 8,5 x 11 Zoll</translation>
    </message>
</context>
<context>
    <name>PrintZoomView</name>
    <message>
        <source>Drawing Page</source>
        <translation>Zeichenseite</translation>
    </message>
    <message>
        <source>Print Paper</source>
        <translation>Druckpapier</translation>
    </message>
</context>
<context>
    <name>ProjectPage</name>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Quartal</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Workday</source>
        <translation>Arbeitstag</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Anfangsdatum:</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>Enddatum:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>Baseline Cost:</source>
        <translation>Geplante Kosten:</translation>
    </message>
    <message>
        <source>Total Cost:</source>
        <translation>Gesamtkosten:</translation>
    </message>
    <message>
        <source>Residual Cost:</source>
        <translation>Verbleibende Kosten:</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>Bildschirmfarbe &amp;wählen</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Quartal</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Workday</source>
        <translation>Arbeitstag</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Sehr groß</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>RefreshWidget</name>
    <message>
        <source>Can not connect!</source>
        <translation>Keine Verbindung möglich!</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>RegistDialog</name>
    <message>
        <source>Sign up</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>Account sign up</source>
        <translation>Konto registrieren</translation>
    </message>
    <message>
        <source>Email account</source>
        <translation>E-Mail-Konto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Password again</source>
        <translation>Kennwort wiederholen</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The email has been sent successfully.
Please go to your mailbox to activate immediately.</source>
        <translation>Die E-Mail wurde gesendet.
Bitte öffnen Sie Ihr Postfach und aktivieren Sie das Konto gleich.</translation>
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
        <translation>Basisplan entfernen</translation>
    </message>
    <message>
        <source>No baseline is set for the current project.</source>
        <translation>Für das aktuelle Projekt ist kein Basisplan festgelegt.</translation>
    </message>
    <message>
        <source>No baseline is set for the current task.</source>
        <translation>Für den aktuellen Vorgang ist kein Basisplan festgelegt.</translation>
    </message>
    <message>
        <source>Unselected task.</source>
        <translation>Kein Vorgang ausgewählt.</translation>
    </message>
</context>
<context>
    <name>ReportsView</name>
    <message>
        <source>All visible columns of tasks.</source>
        <translation>Alle sichtbaren Spalten der Vorgänge.</translation>
    </message>
    <message>
        <source>All resources information of the current project.</source>
        <translation>Alle Ressourceninformationen des aktuellen Projekts.</translation>
    </message>
    <message>
        <source>Tasks that will affect the project finish date and can&apos;t be delayed.</source>
        <translation>Vorgänge, die den Endtermin des Projekts beeinflussen und sich nicht verzögern dürfen.</translation>
    </message>
    <message>
        <source>Tasks that have been delayed in comparison with the current date.</source>
        <translation>Vorgänge, die gegenüber dem aktuellen Datum verzögert sind.</translation>
    </message>
    <message>
        <source>Tasks whose finish date exceed their baseline finish date.</source>
        <translation>Vorgänge, deren Endtermin den Endtermin ihres Basisplans überschreitet.</translation>
    </message>
    <message>
        <source>Cost details of all top-level tasks.</source>
        <translation>Kostendetails aller Vorgänge der obersten Ebene.</translation>
    </message>
    <message>
        <source>The cost information of all the resources.</source>
        <translation>Die Kosteninformationen aller Ressourcen.</translation>
    </message>
    <message>
        <source>The total work, actual work and remaining work of all Subtasks.</source>
        <translation>Gesamte, aktuelle und verbleibende Arbeit aller Teilvorgänge.</translation>
    </message>
    <message>
        <source>The total work, actual work and remaining work of all work resources.</source>
        <translation>Gesamte, aktuelle und verbleibende Arbeit aller Arbeitsressourcen.</translation>
    </message>
    <message>
        <source>Description of task allocation.</source>
        <translation>Beschreibung der Vorgangszuordnung.</translation>
    </message>
    <message>
        <source>Actual Cost</source>
        <translation>Aktuelle Kosten</translation>
    </message>
    <message>
        <source>Remaining Cost</source>
        <translation>Verbleibende Kosten</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Baseline Cost</source>
        <translation>Geplante Kosten</translation>
    </message>
    <message>
        <source>Cost Variance</source>
        <translation>Kostenabweichung</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Arbeit</translation>
    </message>
    <message>
        <source>Actual Work</source>
        <translation>Aktuelle Arbeit</translation>
    </message>
    <message>
        <source>Usage Count</source>
        <translation>Anzahl Einsätze</translation>
    </message>
    <message>
        <source>Cost Per</source>
        <translation>Kosten pro Einsatz</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Remaining Work</source>
        <translation>Verbleibende Arbeit</translation>
    </message>
</context>
<context>
    <name>ResourceDialog</name>
    <message>
        <source>Resource</source>
        <translation>Ressource</translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation>Zeile hinzufügen</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Zeile löschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default currency unit:</source>
        <translation>Standardwährung:</translation>
    </message>
    <message>
        <source>resource</source>
        <translation>Ressource</translation>
    </message>
    <message>
        <source>Resource name can&apos;t be empty.</source>
        <translation>Der Ressourcenname darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Resource name can&apos;t be repeated.</source>
        <translation>Der Ressourcenname darf nicht doppelt vorkommen.</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
</context>
<context>
    <name>ResourceStatusView</name>
    <message>
        <source>Show Today Line</source>
        <translation>Heute-Linie anzeigen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Calculating Resource Usage</source>
        <translation>Ressourcenauslastung wird berechnet</translation>
    </message>
</context>
<context>
    <name>ResourceTableView</name>
    <message>
        <source>Hide Column</source>
        <translation>Spalte ausblenden</translation>
    </message>
    <message>
        <source>Manage Column</source>
        <translation>Spalten verwalten</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>Nicht zugeordnet</translation>
    </message>
</context>
<context>
    <name>ResourceTableWidget</name>
    <message>
        <source>resource%1</source>
        <translation>Ressource%1</translation>
    </message>
</context>
<context>
    <name>Ribbon::RibbonBackstageView</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>RibbonWindow</name>
    <message>
        <source>Minimize the Ribbon</source>
        <translation>Menüband minimieren</translation>
    </message>
    <message>
        <source>Show only the tab names on the Ribbon</source>
        <translation>Nur die Registerkartennamen im Menüband anzeigen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>DPI Aware (new)</source>
        <translation>DPI-abhängig (neu)</translation>
    </message>
    <message>
        <source>Show Below the Ribbon</source>
        <translation>Unter dem Menüband anzeigen</translation>
    </message>
    <message>
        <source>Show Above the Ribbon</source>
        <translation>Über dem Menüband anzeigen</translation>
    </message>
    <message>
        <source>Common Customization</source>
        <translation>Häufige Anpassungen</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>Save failed. You do not have enough access privileges to create the file.</source>
        <translation>Speichern fehlgeschlagen. Sie haben nicht die nötigen Zugriffsrechte, um die Datei zu erstellen.</translation>
    </message>
    <message>
        <source>Save failed. The disk or folder is read-only (a read-only file system).</source>
        <translation>Speichern fehlgeschlagen. Der Datenträger oder Ordner ist schreibgeschützt (schreibgeschütztes Dateisystem).</translation>
    </message>
    <message>
        <source>Save failed. There is not enough free space on the disk.</source>
        <translation>Speichern fehlgeschlagen. Auf dem Datenträger ist nicht genug freier Speicherplatz.</translation>
    </message>
    <message>
        <source>Save failed. The file would be larger than the disk or the system allows.</source>
        <translation>Speichern fehlgeschlagen. Die Datei wäre größer, als der Datenträger oder das System erlaubt.</translation>
    </message>
    <message>
        <source>Save failed. The folder &quot;%1&quot; does not exist.</source>
        <translation>Speichern fehlgeschlagen. Der Ordner „%1“ ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>Save failed. A folder of the same name is in the way.</source>
        <translation>Speichern fehlgeschlagen. Ein gleichnamiger Ordner ist im Weg.</translation>
    </message>
    <message>
        <source>Save failed. The file name is longer than the system allows.</source>
        <translation>Speichern fehlgeschlagen. Der Dateiname ist länger, als das System erlaubt.</translation>
    </message>
    <message>
        <source>Save failed. The file could not be written.</source>
        <translation>Speichern fehlgeschlagen. Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Save failed. The project is too large to be saved as one package: its tasks take %1, and a package holds at most %2.</source>
        <translation>Speichern fehlgeschlagen. Das Projekt ist zu groß, um als ein Paket gespeichert zu werden: Seine Vorgänge belegen %1, ein Paket fasst höchstens %2.</translation>
    </message>
    <message>
        <source>Save failed. A text in the project (a task&apos;s notes, say) is longer than a file may hold: at most %1.</source>
        <translation>Speichern fehlgeschlagen. Ein Text im Projekt (etwa die Notizen eines Vorgangs) ist länger, als eine Datei fassen kann: höchstens %1.</translation>
    </message>
    <message>
        <source>Save failed. There was not enough memory to write the file. Nothing was written, and the file that was there is as it was.</source>
        <translation>Speichern fehlgeschlagen. Es war nicht genug Speicher vorhanden, um die Datei zu schreiben. Es wurde nichts geschrieben, und die vorhandene Datei ist unverändert.</translation>
    </message>
    <message>
        <source>Save failed. The outline is %1 levels deep, and Microsoft Project XML is written for at most %2 levels. Outdent the deepest tasks, or save the project as a Tavloplan package (.tlpx).</source>
        <translation>Speichern fehlgeschlagen. Die Gliederung ist %1 Ebenen tief, Microsoft Project-XML wird für höchstens %2 Ebenen geschrieben. Stufen Sie die tiefsten Vorgänge höher oder speichern Sie das Projekt als Tavloplan-Paket (.tlpx).</translation>
    </message>
</context>
<context>
    <name>SetBaselineDialog</name>
    <message>
        <source>Set Baseline</source>
        <translation>Basisplan festlegen</translation>
    </message>
    <message>
        <source>The baseline has been set at %1.&lt;br/&gt; Are you sure you want to overwrite the data in this baseline?</source>
        <translation>Der Basisplan wurde am %1 festgelegt.&lt;br/&gt; Möchten Sie die Daten dieses Basisplans wirklich überschreiben?</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Unselected task.</source>
        <translation>Kein Vorgang ausgewählt.</translation>
    </message>
</context>
<context>
    <name>ShapeWidget</name>
    <message>
        <source>More Colors</source>
        <translation>Weitere Farben</translation>
    </message>
    <message>
        <source>Hatch:</source>
        <translation>Muster:</translation>
    </message>
    <message>
        <source>Foreground:</source>
        <translation>Vordergrund:</translation>
    </message>
    <message>
        <source>Critical Path</source>
        <translation>Kritischer Weg</translation>
    </message>
    <message>
        <source>Display Delay Tasks</source>
        <translation>Verzögerte Vorgänge anzeigen</translation>
    </message>
    <message>
        <source>Shade/Tint:</source>
        <translation>Schattierung/Tönung:</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Transparenz:</translation>
    </message>
</context>
<context>
    <name>SpellCheckWidget</name>
    <message>
        <source>Spelling Check</source>
        <translation>Rechtschreibprüfung</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Ignore once</source>
        <translation>Einmal ignorieren</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Add to dictionary</source>
        <translation>Zum Wörterbuch hinzufügen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>The dictionary %1 is missing.</source>
        <translation>Das Wörterbuch %1 fehlt.</translation>
    </message>
    <message>
        <source>The words added to the dictionary could not be saved.</source>
        <translation>Die dem Wörterbuch hinzugefügten Wörter konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Finished, nothing suspicious found.</source>
        <translation>Fertig, nichts Auffälliges gefunden.</translation>
    </message>
    <message>
        <source>Not in dictionary: </source>
        <translation>Nicht im Wörterbuch: </translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>Fertig!</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>Copyright %1 Quillfern. All rights reserved.</source>
        <translation>Copyright %1 Quillfern. Alle Rechte vorbehalten.</translation>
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
        <translation>Tavloplan läuft bereits, antwortet aber nicht. Schließen Sie das laufende Tavloplan oder beenden Sie es, falls es hängt, und starten Sie erneut.</translation>
    </message>
</context>
<context>
    <name>StylePage</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
</context>
<context>
    <name>TLDocument</name>
    <message>
        <source>too large: it holds a value, text or tag longer than %1 (a picture&apos;s data %2), or a tag of more than %3 attributes, the most the program reads</source>
        <translation>zu groß: Die Datei enthält einen Wert, Text oder Tag von mehr als %1 (die Daten eines Bildes %2) oder ein Tag mit mehr als %3 Attributen – mehr, als das Programm liest</translation>
    </message>
    <message>
        <source>too deep: its elements nest more than %1 levels deep, the most the program reads</source>
        <translation>zu tief: Die Elemente der Datei sind mehr als %1 Ebenen tief verschachtelt – mehr, als das Programm liest</translation>
    </message>
    <message>
        <source>too large: it is larger than %1, the most a Microsoft Project XML file may be</source>
        <translation>zu groß: Die Datei ist größer als %1, die Höchstgröße einer Microsoft Project-XML-Datei</translation>
    </message>
    <message>
        <source>too large: it holds more than %1 tasks, the most a Microsoft Project XML file of this size may hold (%2, or one for each %3 bytes of a larger file)</source>
        <translation>zu groß: Die Datei enthält mehr als %1 Vorgänge, die Höchstzahl für eine Microsoft Project-XML-Datei dieser Größe (%2 oder einer je %3 Byte einer größeren Datei)</translation>
    </message>
    <message>
        <source>too large: its parts other than tasks and assignments hold more than %1 elements and texts, the most a Microsoft Project XML file of this size may hold (%2, or one for each %3 bytes of a larger file)</source>
        <translation>zu groß: Die Teile außer Vorgängen und Zuordnungen enthalten mehr als %1 Elemente und Texte, die Höchstzahl für eine Microsoft Project-XML-Datei dieser Größe (%2 oder eines je %3 Byte einer größeren Datei)</translation>
    </message>
    <message>
        <source>too large: a tag carries more than %1 attributes, the most a tag of Microsoft Project XML may carry</source>
        <translation>zu groß: Ein Tag hat mehr als %1 Attribute, die Höchstzahl für ein Tag in Microsoft Project XML</translation>
    </message>
    <message>
        <source>too large: its document part holds more than %1 elements, the most a package of this size may hold (%2 for each byte of the package)</source>
        <translation>zu groß: Der Dokumentteil enthält mehr als %1 Elemente, die Höchstzahl für ein Paket dieser Größe (%2 je Byte des Pakets)</translation>
    </message>
    <message>
        <source>too large: its document part unpacks to more than %1 plus %2 bytes for each byte it is packed in and %3 for each element it holds, the most a part may unpack to</source>
        <translation>zu groß: Der Dokumentteil wird entpackt größer als %1 zuzüglich %2 Byte je gepacktem Byte und %3 je enthaltenem Element – mehr, als ein Teil entpackt groß sein darf</translation>
    </message>
    <message>
        <source>too large: its document part unpacks to more than %1, the most a part may be</source>
        <translation>zu groß: Der Dokumentteil wird entpackt größer als %1 – mehr, als ein Teil groß sein darf</translation>
    </message>
</context>
<context>
    <name>TLTaskEdits</name>
    <message>
        <source>&quot;%1&quot; is not a percentage. Type a number from 0 to 100, such as 50.</source>
        <translation>„%1“ ist kein Prozentwert. Geben Sie eine Zahl von 0 bis 100 ein, zum Beispiel 50.</translation>
    </message>
    <message>
        <source>The tasks on the clipboard could not be read.</source>
        <translation>Die Vorgänge in der Zwischenablage konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The clipboard holds more data than one paste takes (at most %1 MB).</source>
        <translation>Die Zwischenablage enthält mehr Daten, als ein Einfügen aufnimmt (höchstens %1 MB).</translation>
    </message>
    <message>
        <source>The clipboard holds more tasks than one paste takes (at most %1). Copy and paste them in parts.</source>
        <translation>Die Zwischenablage enthält mehr Vorgänge, als ein Einfügen aufnimmt (höchstens %1). Kopieren und fügen Sie sie in Teilen ein.</translation>
    </message>
    <message>
        <source>There is not enough memory to paste these tasks. Nothing was pasted.</source>
        <translation>Es ist nicht genug Speicher vorhanden, um diese Vorgänge einzufügen. Es wurde nichts eingefügt.</translation>
    </message>
    <message>
        <source>The clipboard holds more elements than one paste takes (at most %1 elements and %2 attribute values). Copy and paste them in parts.</source>
        <translation>Die Zwischenablage enthält mehr Elemente, als ein Einfügen aufnimmt (höchstens %1 Elemente und %2 Attributwerte). Kopieren Sie sie in Teilen und fügen Sie sie einzeln ein.</translation>
    </message>
    <message>
        <source>The tasks on the clipboard are written in an encoding that is not read (UTF-8, UTF-16, UTF-32 and the single-byte Latin ones are).</source>
        <translation>Die Vorgänge in der Zwischenablage sind in einer Kodierung geschrieben, die nicht gelesen wird (gelesen werden UTF-8, UTF-16, UTF-32 und die lateinischen Ein-Byte-Kodierungen).</translation>
    </message>
    <message>
        <source>The clipboard holds more attribute values than one paste takes (at most %1). Copy and paste them in parts.</source>
        <translation>Die Zwischenablage enthält mehr Attributwerte, als ein Einfügen aufnimmt (höchstens %1). Kopieren Sie sie in Teilen und fügen Sie sie einzeln ein.</translation>
    </message>
    <message>
        <source>The data on the clipboard nests its elements more than %1 levels deep, the most the program reads. Nothing was pasted.</source>
        <translation>Die Daten in der Zwischenablage sind mehr als %1 Ebenen tief verschachtelt – mehr, als das Programm liest. Es wurde nichts eingefügt.</translation>
    </message>
    <message>
        <source>The data on the clipboard holds a value, text or tag longer than %1, or a tag of more than %2 attributes, the most the program reads. Nothing was pasted.</source>
        <translation>Die Daten in der Zwischenablage enthalten einen Wert, Text oder Tag von mehr als %1 oder ein Tag mit mehr als %2 Attributen – mehr, als das Programm liest. Es wurde nichts eingefügt.</translation>
    </message>
</context>
<context>
    <name>TaskCycleDialog</name>
    <message>
        <source>Task Cycle</source>
        <translation>Vorgangsperiode</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Night Shift</source>
        <translation>Nachtschicht</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 Stunden</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Task Cycle:</source>
        <translation>Vorgangsperiode:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>Workday</source>
        <translation>Arbeitstag</translation>
    </message>
    <message>
        <source>Recurrence Interval is</source>
        <translation>Wiederholungsintervall:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Anfangszeit:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Calendar:</source>
        <translation>Kalender:</translation>
    </message>
    <message>
        <source>The resource schedule is ignored when scheduling this schedule</source>
        <translation>Bei der Planung dieses Vorgangs wird der Ressourcenkalender nicht berücksichtigt</translation>
    </message>
    <message>
        <source>Recurrence Pattern</source>
        <translation>Wiederholungsmuster</translation>
    </message>
    <message>
        <source>Recurrence Range</source>
        <translation>Wiederholungsbereich</translation>
    </message>
    <message>
        <source>Schedule this task to all calendars</source>
        <translation>Diesen Vorgang in allen Kalendern einplanen</translation>
    </message>
</context>
<context>
    <name>TaskPage</name>
    <message>
        <source>Task</source>
        <translation>Vorgang</translation>
    </message>
    <message>
        <source>Assign Resource</source>
        <translation>Ressource zuordnen</translation>
    </message>
    <message>
        <source>Priority %1</source>
        <translation>Priorität %1</translation>
    </message>
    <message>
        <source>Milestone</source>
        <translation>Meilenstein</translation>
    </message>
    <message>
        <source>Coexist with a bar chart</source>
        <translation>Mit Balken anzeigen</translation>
    </message>
    <message>
        <source>Display Critical Path</source>
        <translation>Kritischen Weg anzeigen</translation>
    </message>
    <message>
        <source>Display Delay Tasks</source>
        <translation>Verzögerte Vorgänge anzeigen</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Quartal</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Workday</source>
        <translation>Arbeitstag</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Priorität:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Fortschritt:</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Anfangsdatum:</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>Enddatum:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>Duplicate task name! &lt;br/&gt;Do you want to continue using duplicate task name?</source>
        <translation>Doppelter Vorgangsname! &lt;br/&gt;Möchten Sie den doppelten Vorgangsnamen trotzdem verwenden?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Set Reminders</source>
        <translation>Erinnerungen festlegen</translation>
    </message>
    <message>
        <source>Make sure the front task is complete.</source>
        <translation>Stellen Sie sicher, dass der vorangehende Vorgang abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Tavloplan</source>
        <translation>Tavloplan</translation>
    </message>
    <message>
        <source>Edit Resources</source>
        <translation>Ressourcen bearbeiten</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Ressource</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Arbeit</translation>
    </message>
</context>
<context>
    <name>TextWidget</name>
    <message>
        <source>more Colors</source>
        <translation>Weitere Farben</translation>
    </message>
    <message>
        <source>Add text inside</source>
        <translation>Text innen hinzufügen</translation>
    </message>
    <message>
        <source>Add text after</source>
        <translation>Text dahinter hinzufügen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Fett kursiv</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
</context>
<context>
    <name>ThemeButton</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
</context>
<context>
    <name>ThemeWidget</name>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Connector</source>
        <translation>Verbindungslinie</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>Linienstärke:</translation>
    </message>
    <message>
        <source>Rounding Size:</source>
        <translation>Eckenradius:</translation>
    </message>
    <message>
        <source>More Colors</source>
        <translation>Weitere Farben</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>Geschäftlich</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Dream</source>
        <translation>Traum</translation>
    </message>
    <message>
        <source>Fleeting Time</source>
        <translation>Vergängliche Zeit</translation>
    </message>
    <message>
        <source>Blues</source>
        <translation>Blautöne</translation>
    </message>
    <message>
        <source>Sunny</source>
        <translation>Sonnig</translation>
    </message>
    <message>
        <source>Lively</source>
        <translation>Lebhaft</translation>
    </message>
    <message>
        <source>Grace</source>
        <translation>Anmut</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>Software Update Notice</source>
        <translation>Hinweis auf Softwareaktualisierung</translation>
    </message>
    <message>
        <source>A new version of Tavlo Sketch (V%1) is available.Vew&lt;a href = &quot;%2&quot;&gt;version history&lt;/a&gt;.</source>
        <translation>Eine neue Version von Tavlo Sketch (V%1) ist verfügbar. Siehe &lt;a href = &quot;%2&quot;&gt;Versionsverlauf&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
</context>
<context>
    <name>WaterMarkDialog</name>
    <message>
        <source>No watermark</source>
        <translation>Kein Wasserzeichen</translation>
    </message>
    <message>
        <source>Picture watermark</source>
        <translation>Bildwasserzeichen</translation>
    </message>
    <message>
        <source>Text watermark</source>
        <translation>Textwasserzeichen</translation>
    </message>
    <message>
        <source>Select picture...</source>
        <translation>Bild auswählen...</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Skalierung:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>ASAP</source>
        <translation>EILT</translation>
    </message>
    <message>
        <source>CONFIDENTIAL</source>
        <translation>VERTRAULICH</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>KOPIE</translation>
    </message>
    <message>
        <source>DONOTCOPY</source>
        <translation>NICHT KOPIEREN</translation>
    </message>
    <message>
        <source>DRAFT</source>
        <translation>ENTWURF</translation>
    </message>
    <message>
        <source>ORIGINAL</source>
        <translation>ORIGINAL</translation>
    </message>
    <message>
        <source>PERSONAL</source>
        <translation>PERSÖNLICH</translation>
    </message>
    <message>
        <source>SAMPLE</source>
        <translation>MUSTER</translation>
    </message>
    <message>
        <source>TOPSECREF</source>
        <translation>STRENG GEHEIM</translation>
    </message>
    <message>
        <source>URGENT</source>
        <translation>DRINGEND</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>Farbe auswählen</translation>
    </message>
    <message>
        <source>Semitransparent</source>
        <translation>Halbtransparent</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation>Diagonal</translation>
    </message>
    <message>
        <source>more Colors</source>
        <translation>Weitere Farben</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select Picture</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>Watermark (*.png *.jpg *.bmp *.jpeg)</source>
        <translation>Wasserzeichen (*.png *.jpg *.bmp *.jpeg)</translation>
    </message>
</context>
<context>
    <name>WordDialog</name>
    <message>
        <source>Quillfern Tavloplan Map Word</source>
        <translation>Quillfern Tavloplan nach Word zuordnen</translation>
    </message>
    <message>
        <source>Word Map Quillfern Tavloplan</source>
        <translation>Word nach Quillfern Tavloplan zuordnen</translation>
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
        <translation>Es gibt kein Projekt oder keinen Dateinamen für den Export.</translation>
    </message>
    <message>
        <source>The project has more rows than an Excel 97-2003 worksheet holds (65,535). Save it as an Excel workbook (.xlsx) instead.</source>
        <translation>Das Projekt hat mehr Zeilen, als ein Excel 97-2003-Arbeitsblatt fasst (65.535). Speichern Sie es stattdessen als Excel-Arbeitsmappe (.xlsx).</translation>
    </message>
    <message>
        <source>The sheet &quot;%1&quot; could not be added to the workbook.</source>
        <translation>Das Blatt „%1“ konnte der Arbeitsmappe nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>Die Datei „%1“ konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The task of %1</source>
        <translation>Vorgang der Ebene %1</translation>
    </message>
    <message>
        <source>Predecessors</source>
        <translation>Vorgänger</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file that can be read.</source>
        <translation>„%1“ ist keine lesbare Datei.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read as an Excel 97-2003 workbook (.xls): it is missing or damaged.</source>
        <translation>Die Datei „%1“ konnte nicht als Excel 97-2003-Arbeitsmappe (.xls) gelesen werden: Sie fehlt oder ist beschädigt.</translation>
    </message>
    <message>
        <source>There is no file to open.</source>
        <translation>Es gibt keine Datei zum Öffnen.</translation>
    </message>
    <message>
        <source>There is no project or no file to import.</source>
        <translation>Es gibt kein Projekt oder keine Datei zum Importieren.</translation>
    </message>
</context>
<context>
    <name>XLSXDataEngine</name>
    <message>
        <source>There is no project or no folder to export to.</source>
        <translation>Es gibt kein Projekt oder keinen Ordner für den Export.</translation>
    </message>
    <message>
        <source>The workbook could not be written into &quot;%1&quot;.</source>
        <translation>Die Arbeitsmappe konnte nicht in „%1“ geschrieben werden.</translation>
    </message>
    <message>
        <source>The part %1 of &quot;%2&quot; cannot be read: it is damaged, is no XML text, or unpacks to more than the %3 MiB this import reads from one workbook.</source>
        <translation>Der Teil %1 von „%2“ kann nicht gelesen werden: Er ist beschädigt, ist kein XML-Text oder entpackt sich zu mehr als den %3 MiB, die dieser Import aus einer Arbeitsmappe liest.</translation>
    </message>
    <message>
        <source>The part %1 of &quot;%2&quot; holds a value or text longer than the %3 MiB this import reads as one, or a tag of more than %4 attributes.</source>
        <translation>Der Teil %1 von „%2“ enthält einen Wert oder Text, der länger ist als die %3 MiB, die dieser Import am Stück liest, oder ein Tag mit mehr als %4 Attributen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not an Excel workbook (.xlsx): it is missing, damaged, or has no workbook part.</source>
        <translation>Die Datei „%1“ ist keine Excel-Arbeitsmappe (.xlsx): Sie fehlt, ist beschädigt oder hat keinen Arbeitsmappenteil.</translation>
    </message>
    <message>
        <source>The workbook part of &quot;%1&quot; cannot be read: %2</source>
        <translation>Der Arbeitsmappenteil von „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The workbook relationships of &quot;%1&quot; cannot be read: %2</source>
        <translation>Die Beziehungen der Arbeitsmappe „%1“ können nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; names a worksheet that it does not hold.</source>
        <translation>Die Arbeitsmappe „%1“ nennt ein Arbeitsblatt, das sie nicht enthält.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; names a part outside its package.</source>
        <translation>Die Arbeitsmappe „%1“ nennt einen Teil außerhalb ihres Pakets.</translation>
    </message>
    <message>
        <source>The shared strings of &quot;%1&quot; cannot be read: %2</source>
        <translation>Die gemeinsamen Zeichenfolgen von „%1“ können nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The worksheet %1 of &quot;%2&quot; is missing.</source>
        <translation>Das Arbeitsblatt %1 von „%2“ fehlt.</translation>
    </message>
    <message>
        <source>a row number out of range</source>
        <translation>eine Zeilennummer außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>more text in its cells than this import reads from a workbook of its size</source>
        <translation>mehr Text in den Zellen, als dieser Import aus einer Arbeitsmappe dieser Größe liest</translation>
    </message>
    <message>
        <source>more than %1 cells, beyond what this import reads</source>
        <translation>mehr als %1 Zellen, mehr als dieser Import liest</translation>
    </message>
    <message>
        <source>The worksheet %1 of &quot;%2&quot; cannot be read: %3</source>
        <translation>Das Arbeitsblatt %1 von „%2“ kann nicht gelesen werden: %3</translation>
    </message>
    <message>
        <source>There is no project to import into.</source>
        <translation>Es gibt kein Projekt, in das importiert werden kann.</translation>
    </message>
    <message>
        <source>document type declarations are not accepted</source>
        <translation>Dokumenttypdeklarationen werden nicht akzeptiert</translation>
    </message>
    <message>
        <source>more than %1 namespace declarations in scope, where workbooks declare a handful</source>
        <translation>mehr als %1 Namensraumdeklarationen im Gültigkeitsbereich, wo Arbeitsmappen nur eine Handvoll deklarieren</translation>
    </message>
    <message>
        <source>The part %1 of &quot;%2&quot; cannot be read: %3</source>
        <translation>Der Teil %1 von „%2“ kann nicht gelesen werden: %3</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; is damaged: it names the part %2, which is missing from its archive.</source>
        <translation>Die Arbeitsmappe „%1“ ist beschädigt: Sie nennt den Teil %2, der in ihrem Archiv fehlt.</translation>
    </message>
    <message>
        <source>The styles of &quot;%1&quot; cannot be read: %2</source>
        <translation>Die Formatvorlagen von „%1“ können nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the cell %1%2 refers to shared string %3, which the workbook does not hold (it holds %4): the file is damaged</source>
        <translation>die Zelle %1%2 verweist auf die gemeinsame Zeichenfolge %3, die die Arbeitsmappe nicht enthält (sie enthält %4): Die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>elements nested more than %1 levels deep, where workbooks nest a handful</source>
        <translation>Elemente mehr als %1 Ebenen tief verschachtelt, wo Arbeitsmappen nur eine Handvoll verschachteln</translation>
    </message>
    <message>
        <source>The part %1 of &quot;%2&quot; unpacks to more than %3 plus %4 bytes for each byte it is packed in and %5 for each element it holds, the most a part may unpack to.</source>
        <translation>Der Teil %1 von „%2“ wird entpackt größer als %3 zuzüglich %4 Byte je gepacktem Byte und %5 je enthaltenem Element – mehr, als ein Teil entpackt groß sein darf.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutTavloDialog</name>
    <message>
        <source>About Quillfern Tavloplan</source>
        <translation>О программе Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>Release Date: </source>
        <translation>Дата выпуска: </translation>
    </message>
    <message>
        <source>Product Home:</source>
        <translation>Сайт продукта:</translation>
    </message>
    <message>
        <source>Support Email:</source>
        <translation>Электронная почта поддержки:</translation>
    </message>
    <message>
        <source>For more information, please visit:</source>
        <translation>Подробнее см.:</translation>
    </message>
    <message>
        <source>Copyright © 2021-%1 Quillfern. All rights reserved.</source>
        <translation>Copyright © 2021-%1 Quillfern. Все права защищены.</translation>
    </message>
</context>
<context>
    <name>Baseline</name>
    <message>
        <source>Complete project</source>
        <translation>Весь проект</translation>
    </message>
    <message>
        <source>Selected task</source>
        <translation>Выбранная задача</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Область:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Baseline</source>
        <translation>Базовый план</translation>
    </message>
    <message>
        <source> (Last saved </source>
        <translation> (последнее сохранение: </translation>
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
        <translation>Выбрать цвет с экрана</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ColumnCustomizeDialog</name>
    <message>
        <source>Manage Column</source>
        <translation>Управление столбцами</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Настроить</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Столбец</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить все</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ColumnMapDialog</name>
    <message>
        <source>Predecessors</source>
        <translation>Предшественники</translation>
    </message>
    <message>
        <source>From Quillfern Tavloplan:</source>
        <translation>Из Quillfern Tavloplan:</translation>
    </message>
    <message>
        <source>From %1:</source>
        <translation>Из %1:</translation>
    </message>
    <message>
        <source>Map to %1:</source>
        <translation>Сопоставить с %1:</translation>
    </message>
    <message>
        <source>Map to Quillfern Tavloplan:</source>
        <translation>Сопоставить с Quillfern Tavloplan:</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>Изменить сопоставление</translation>
    </message>
    <message>
        <source>Already exists in this map.&lt;br&gt; Are you sure you want to modify it?</source>
        <translation>Уже есть в этом сопоставлении.&lt;br&gt; Вы действительно хотите его изменить?</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Must map at least ID, Task, Start, Finish columns!</source>
        <translation>Нужно сопоставить как минимум столбцы ИД, Задача, Начало и Окончание!</translation>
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
        <translation>Интервалы времени перекрываются, измените диапазон.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
</context>
<context>
    <name>DockTitleBar</name>
    <message>
        <source>Show Pannel</source>
        <translation>Показать панель</translation>
    </message>
    <message>
        <source>Hide Pannel</source>
        <translation>Скрыть панель</translation>
    </message>
</context>
<context>
    <name>DurationText</name>
    <message>
        <source>&quot;%1&quot; is not a duration. Type a number, such as 3.</source>
        <translation>«%1» — это не длительность. Введите число, например 3.</translation>
    </message>
    <message>
        <source>A duration cannot be negative.</source>
        <translation>Длительность не может быть отрицательной.</translation>
    </message>
    <message>
        <source>A duration can be at most %1 %2.</source>
        <translation>Длительность может быть не больше %1 %2.</translation>
    </message>
</context>
<context>
    <name>ExcelDialog</name>
    <message>
        <source>Quillfern Tavloplan Map Excel</source>
        <translation>Сопоставление Quillfern Tavloplan с Excel</translation>
    </message>
    <message>
        <source>Excel Map Quillfern Tavloplan</source>
        <translation>Сопоставление Excel с Quillfern Tavloplan</translation>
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
        <translation>Интервалы дат перекрываются, измените диапазон.</translation>
    </message>
</context>
<context>
    <name>ExternalOpener</name>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Файл «%1» не существует.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a program and will not be run. Open the folder that holds it?</source>
        <translation>«%1» — это программа, и она не будет запущена. Открыть папку, в которой она находится?</translation>
    </message>
    <message>
        <source>The address is not valid.</source>
        <translation>Недопустимый адрес.</translation>
    </message>
    <message>
        <source>Addresses of the kind &quot;%1&quot; are not opened.</source>
        <translation>Адреса вида «%1» не открываются.</translation>
    </message>
    <message>
        <source>No program on this computer could open &quot;%1&quot;.</source>
        <translation>Ни одна программа на этом компьютере не смогла открыть «%1».</translation>
    </message>
</context>
<context>
    <name>FileRecoveryDialog</name>
    <message>
        <source>File recovery</source>
        <translation>Восстановление файлов</translation>
    </message>
    <message>
        <source>Quillfern Tavloplan terminated abnormally. The following files have been recovered.</source>
        <translation>Работа Quillfern Tavloplan была прервана. Следующие файлы восстановлены.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Quillfern Tavloplan has automatically recovered the following files. Save the ones you wish to keep.&lt;/p&gt;                                &lt;p&gt;Available files:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Quillfern Tavloplan автоматически восстановил следующие файлы. Сохраните те, которые хотите оставить.&lt;/p&gt;                                &lt;p&gt;Доступные файлы:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выделить все</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Delete Recovery Files</source>
        <translation>Удаление восстановленных файлов</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Вы действительно хотите удалить файл?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the files?</source>
        <translation>Вы действительно хотите удалить все файлы?</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>Quillfern Tavloplan XML Files (*.tlpx)</source>
        <translation>Файлы XML Quillfern Tavloplan (*.tlpx)</translation>
    </message>
    <message>
        <source>Adobe PDF(*.pdf)</source>
        <translation>Adobe PDF(*.pdf)</translation>
    </message>
    <message>
        <source>PDF Format(*.pdf)</source>
        <translation>Формат PDF(*.pdf)</translation>
    </message>
    <message>
        <source>Excel Format(*.xlsx)</source>
        <translation>Формат Excel(*.xlsx)</translation>
    </message>
    <message>
        <source>Excel Format(*.xls)</source>
        <translation>Формат Excel(*.xls)</translation>
    </message>
    <message>
        <source>Microsoft Project XML Files (*.xml)</source>
        <translation>Файлы XML Microsoft Project (*.xml)</translation>
    </message>
    <message>
        <source>Microsoft Project(*.mpp)</source>
        <translation>Microsoft Project(*.mpp)</translation>
    </message>
    <message>
        <source>Word Format(*.docx)</source>
        <translation>Формат Word(*.docx)</translation>
    </message>
</context>
<context>
    <name>FindReplaceDialog</name>
    <message>
        <source>Find &amp; Replace</source>
        <translation>Найти и заменить</translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation>Заменить на:</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>С учетом регистра</translation>
    </message>
    <message>
        <source>Whole words only</source>
        <translation>Только слово целиком</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Найти предыдущее</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Найти далее</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Заменить все</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Найти:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Столбцы:</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Все столбцы</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Set Reminders</source>
        <translation>Настроить напоминания</translation>
    </message>
    <message>
        <source>Make sure the front task is complete.</source>
        <translation>Убедитесь, что предшествующая задача завершена.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>We&apos;re finished searching the page.</source>
        <translation>Поиск по странице завершен.</translation>
    </message>
    <message>
        <source>Could not find what you are looking for!</source>
        <translation>Искомое не найдено!</translation>
    </message>
    <message>
        <source>Can&apos;t find what you want to replace!</source>
        <translation>Не найден текст для замены!</translation>
    </message>
</context>
<context>
    <name>GalleryItemColor</name>
    <message>
        <source>Dark Red</source>
        <translation>Темно-красный</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Оранжевый</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Желтый</translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation>Светло-зеленый</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зеленый</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Темно-синий</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фиолетовый</translation>
    </message>
</context>
<context>
    <name>GanttGraphicsView</name>
    <message>
        <source>Show Today Line</source>
        <translation>Показать линию текущей даты</translation>
    </message>
    <message>
        <source>Roll To Today</source>
        <translation>Прокрутить к сегодняшнему дню</translation>
    </message>
    <message>
        <source>Roll To Selected</source>
        <translation>Прокрутить к выбранной задаче</translation>
    </message>
    <message>
        <source>Cancel Split</source>
        <translation>Отменить прерывание</translation>
    </message>
    <message>
        <source>Tavloplan</source>
        <translation>Tavloplan</translation>
    </message>
    <message>
        <source>Make sure the front task is complete.</source>
        <translation>Убедитесь, что предшествующая задача завершена.</translation>
    </message>
    <message>
        <source>Task: </source>
        <translation>Задача: </translation>
    </message>
    <message>
        <source>Finish: </source>
        <translation>Окончание: </translation>
    </message>
    <message>
        <source>Task:</source>
        <translation>Задача:</translation>
    </message>
    <message>
        <source>Split Duration:</source>
        <translation>Длительность части:</translation>
    </message>
    <message>
        <source>The Total Duration:</source>
        <translation>Общая длительность:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Ход выполнения:</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Приоритет:</translation>
    </message>
    <message>
        <source>Resources:</source>
        <translation>Ресурсы:</translation>
    </message>
    <message>
        <source>Percentage Complete:</source>
        <translation>Процент завершения:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Длительность:</translation>
    </message>
    <message>
        <source>Finish:</source>
        <translation>Окончание:</translation>
    </message>
</context>
<context>
    <name>GanttOptionWidget</name>
    <message>
        <source>Year</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Квартал</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Неделя</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Минута</translation>
    </message>
    <message>
        <source>Working Hours</source>
        <translation>Рабочее время</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>Nonworking</source>
        <translation>Нерабочее время</translation>
    </message>
    <message>
        <source>Please select an exception day you have set from the following list first.</source>
        <translation>Сначала выберите в списке ниже заданный вами день-исключение.</translation>
    </message>
    <message>
        <source>Describe</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Окончание</translation>
    </message>
    <message>
        <source>From</source>
        <translation>С</translation>
    </message>
    <message>
        <source>To</source>
        <translation>По</translation>
    </message>
    <message>
        <source>Day working time table:</source>
        <translation>Рабочее время по дням:</translation>
    </message>
    <message>
        <source>Exception day table:</source>
        <translation>Дни-исключения:</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>Report Title Color:</source>
        <translation>Цвет заголовков отчетов:</translation>
    </message>
    <message>
        <source>Auto Progress:</source>
        <translation>Автоматический ход выполнения:</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>Формат даты:</translation>
    </message>
    <message>
        <source>Major Unit:</source>
        <translation>Основная единица:</translation>
    </message>
    <message>
        <source>Minor Unit:</source>
        <translation>Дополнительная единица:</translation>
    </message>
    <message>
        <source>Show Specific Time</source>
        <translation>Показывать время</translation>
    </message>
    <message>
        <source>The progress is automatically set to the current time, causing the progress you set to be invalid and cannot be saved. &lt;br/&gt;Are you sure to do this?</source>
        <translation>Ход выполнения будет автоматически устанавливаться по текущей дате; заданный вами ход выполнения станет недействительным и не сохранится. &lt;br/&gt;Вы действительно хотите это сделать?</translation>
    </message>
    <message>
        <source>Progress is not automatically set, you can set the progress value according to the project progress. &lt;br/&gt;Are you sure to do this?</source>
        <translation>Ход выполнения больше не будет устанавливаться автоматически; вы сможете задавать его значение по состоянию проекта. &lt;br/&gt;Вы действительно хотите это сделать?</translation>
    </message>
    <message>
        <source>Tavloplan</source>
        <translation>Tavloplan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Quillfern Tavloplan</source>
        <translation>Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Please keep at least one working day and one working time period.</source>
        <translation>Оставьте хотя бы один рабочий день и один рабочий интервал.</translation>
    </message>
</context>
<context>
    <name>GraphicsPage</name>
    <message>
        <source>Export to Graphics</source>
        <translation>Экспорт в изображение</translation>
    </message>
    <message>
        <source>Save to the graphics file to make this document available from any computer as image.  BMP, JPEG, PNG, GIF.</source>
        <translation>Сохранить в файл изображения, чтобы этот документ можно было просмотреть как картинку на любом компьютере. BMP, JPEG, PNG, GIF.</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Format...</source>
        <translation>Формат...</translation>
    </message>
    <message>
        <source>Save to the graphics file to mutiple page tiff file.</source>
        <translation>Сохранить в многостраничный файл TIFF.</translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>TIFF Image(*.tif)</source>
        <translation>Изображение TIFF(*.tif)</translation>
    </message>
    <message>
        <source>PNG Image(*.png);;JPEG Image(*.jpg);;Bitmap Image(*.bmp)</source>
        <translation>Изображение PNG(*.png);;Изображение JPEG(*.jpg);;Точечный рисунок(*.bmp)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>TIFF pictures cannot be written: the image format plugins are not installed.</source>
        <translation>Не удается записать изображения TIFF: не установлены модули графических форматов.</translation>
    </message>
    <message>
        <source>Export failed! %1 could not be written.</source>
        <translation>Ошибка экспорта! Не удалось записать %1.</translation>
    </message>
</context>
<context>
    <name>GtTreeView</name>
    <message>
        <source>Hide Column</source>
        <translation>Скрыть столбец</translation>
    </message>
    <message>
        <source>Manage Column</source>
        <translation>Управление столбцами</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Добавить задачу</translation>
    </message>
    <message>
        <source>Insert Task</source>
        <translation>Вставить задачу</translation>
    </message>
    <message>
        <source>Add Sub Task</source>
        <translation>Добавить подзадачу</translation>
    </message>
    <message>
        <source>Remove Task</source>
        <translation>Удалить задачу</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>Повысить уровень</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>Понизить уровень</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Развернуть все</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Свернуть все</translation>
    </message>
    <message>
        <source>Roll To Selected</source>
        <translation>Прокрутить к выбранной задаче</translation>
    </message>
    <message>
        <source>Milestone</source>
        <translation>Веха</translation>
    </message>
    <message>
        <source>Insert Hyperlink</source>
        <translation>Вставить гиперссылку</translation>
    </message>
    <message>
        <source>Edit Resources</source>
        <translation>Изменить ресурсы</translation>
    </message>
    <message>
        <source>Tavloplan</source>
        <translation>Tavloplan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Duplicate task name! &lt;br/&gt;Do you want to continue using duplicate task name?</source>
        <translation>Повторяющееся имя задачи! &lt;br/&gt;Продолжить с повторяющимся именем задачи?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Make sure the front task is complete.</source>
        <translation>Убедитесь, что предшествующая задача завершена.</translation>
    </message>
</context>
<context>
    <name>HyperLinkPage</name>
    <message>
        <source>Hyperlink</source>
        <translation>Гиперссылка</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Task:</source>
        <translation>Задача:</translation>
    </message>
    <message>
        <source>Relative Path</source>
        <translation>Относительный путь</translation>
    </message>
    <message>
        <source>Absolute Path</source>
        <translation>Абсолютный путь</translation>
    </message>
    <message>
        <source>Path Save:</source>
        <translation>Сохранять путь:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Описание:</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Current Document</source>
        <translation>Текущий документ</translation>
    </message>
    <message>
        <source>File or application</source>
        <translation>Файл или приложение</translation>
    </message>
    <message>
        <source>Internet address</source>
        <translation>Интернет-адрес</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Открыть каталог</translation>
    </message>
    <message>
        <source>Hyperlink File</source>
        <translation>Файл гиперссылки</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>The %1 no task</source>
        <translation>У гиперссылки «%1» нет задачи</translation>
    </message>
    <message>
        <source>The %1 address is empty</source>
        <translation>У гиперссылки «%1» пустой адрес</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>ImportMpp</name>
    <message>
        <source>The converter for Microsoft Project (.mpp) files is not installed.</source>
        <translation>Не установлен конвертер файлов Microsoft Project (.mpp).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be found.</source>
        <translation>Файл «%1» не найден.</translation>
    </message>
    <message>
        <source>The temporary folder could not be used.</source>
        <translation>Не удалось использовать временную папку.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be converted.</source>
        <translation>Не удалось преобразовать файл «%1».</translation>
    </message>
    <message>
        <source>The converted file of &quot;%1&quot; could not be read.</source>
        <translation>Не удалось прочитать преобразованный файл «%1».</translation>
    </message>
</context>
<context>
    <name>ItemDelegate</name>
    <message>
        <source>Link</source>
        <translation>Связать</translation>
    </message>
    <message>
        <source>Link error!</source>
        <translation>Ошибка связи!</translation>
    </message>
</context>
<context>
    <name>LinkPage</name>
    <message>
        <source>ID</source>
        <translation>ИД</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Lag</source>
        <translation>Запаздывание</translation>
    </message>
    <message>
        <source>Predecessors</source>
        <translation>Предшественники</translation>
    </message>
    <message>
        <source>Successors</source>
        <translation>Последователи</translation>
    </message>
    <message>
        <source>No selected task.</source>
        <translation>Задача не выбрана.</translation>
    </message>
</context>
<context>
    <name>LoadingDialog</name>
    <message>
        <source>Importing the Microsoft Project file...</source>
        <translation>Импорт файла Microsoft Project...</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Sign In</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Account sign in</source>
        <translation>Вход в учетную запись</translation>
    </message>
    <message>
        <source>Email Account</source>
        <translation>Учетная запись (эл. почта)</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Запомнить пароль</translation>
    </message>
    <message>
        <source>Lost password</source>
        <translation>Забыли пароль</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Регистрация</translation>
    </message>
    <message>
        <source>Sign In . . . </source>
        <translation>Выполняется вход . . . </translation>
    </message>
    <message>
        <source>Account can not be empty.</source>
        <translation>Учетная запись не может быть пустой.</translation>
    </message>
    <message>
        <source>Password can not be empty.</source>
        <translation>Пароль не может быть пустым.</translation>
    </message>
    <message>
        <source>Account or password input error.</source>
        <translation>Неверная учетная запись или пароль.</translation>
    </message>
    <message>
        <source>Account format error.</source>
        <translation>Неверный формат учетной записи.</translation>
    </message>
    <message>
        <source>The network request error.</source>
        <translation>Ошибка сетевого запроса.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Неизвестная ошибка.</translation>
    </message>
    <message>
        <source>Please enter the previous account number.</source>
        <translation>Введите прежний номер учетной записи.</translation>
    </message>
    <message>
        <source>Sending email...</source>
        <translation>Отправка письма...</translation>
    </message>
    <message>
        <source>Sent email failed.</source>
        <translation>Не удалось отправить письмо.</translation>
    </message>
    <message>
        <source>Sent email successfully.</source>
        <translation>Письмо отправлено.</translation>
    </message>
    <message>
        <source>Sign in timed out.</source>
        <translation>Время ожидания входа истекло.</translation>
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
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>Не удалось открыть файл!</translation>
    </message>
    <message>
        <source>Welcome to Quillfern Tavloplan</source>
        <translation>Добро пожаловать в Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Browse local file</source>
        <translation>Выбрать локальный файл</translation>
    </message>
    <message>
        <source>Recent Folders</source>
        <translation>Последние папки</translation>
    </message>
    <message>
        <source>No recent folders yet. The folders of the projects you open and save are listed here.</source>
        <translation>Последних папок пока нет. Здесь появятся папки проектов, которые вы открываете и сохраняете.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Click here to see everything&lt;br /&gt;you can do with your document&lt;br /&gt;                                  including saving, printing or&lt;br /&gt;sharing it with others</source>
        <translation>Щелкните здесь, чтобы увидеть все,&lt;br /&gt;что можно сделать с документом,&lt;br /&gt;                                  в том числе сохранить, напечатать или&lt;br /&gt;поделиться им с другими</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Close Document</source>
        <translation>Закрыть документ</translation>
    </message>
    <message>
        <source>No documents</source>
        <translation>Нет документов</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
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
        <translation>Закрепить</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Последние</translation>
    </message>
    <message>
        <source>Local Document</source>
        <translation>Локальный документ</translation>
    </message>
    <message>
        <source>No recent projects yet. Open one from Local Document, or start one with New.</source>
        <translation>Последних проектов пока нет. Откройте проект из раздела «Локальный документ» или создайте его командой «Создать».</translation>
    </message>
    <message>
        <source>This document doesn&apos;t exist.</source>
        <translation>Этот документ не существует.</translation>
    </message>
    <message>
        <source>This file has format error.</source>
        <translation>В формате этого файла есть ошибка.</translation>
    </message>
    <message>
        <source>Quillfern Tavloplan File</source>
        <translation>Файл Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Импорт файла</translation>
    </message>
    <message>
        <source>Import Microsoft Project</source>
        <translation>Импорт Microsoft Project</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Microsoft Project File</source>
        <translation>Файл Microsoft Project</translation>
    </message>
    <message>
        <source>Import Project &lt;br /&gt;Convert Project file into tavlo file then open it.</source>
        <translation>Импорт проекта &lt;br /&gt;Преобразовать файл Project в файл Tavlo и открыть его.</translation>
    </message>
    <message>
        <source>Importing the Microsoft Project file</source>
        <translation>Импорт файла Microsoft Project</translation>
    </message>
    <message>
        <source>too large for the memory available</source>
        <translation>слишком велик для доступной памяти</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Undo levels:</source>
        <translation>Уровни отмены:</translation>
    </message>
    <message>
        <source>Recently used file list:</source>
        <translation>Список последних файлов:</translation>
    </message>
    <message>
        <source>entries</source>
        <translation>элементов</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Save auto recover:</source>
        <translation>Автосохранение для восстановления:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Export a file name to a printed page or PDF</source>
        <translation>Печатать имя файла на странице или в PDF</translation>
    </message>
    <message>
        <source>Move the task and don&apos;t change the delay time</source>
        <translation>Перемещать задачу без изменения запаздывания</translation>
    </message>
    <message>
        <source>Keep the time interval between linked tasks unchanged</source>
        <translation>Сохранять интервал между связанными задачами</translation>
    </message>
    <message>
        <source>Default date format:</source>
        <translation>Формат даты по умолчанию:</translation>
    </message>
    <message>
        <source>Default currency unit:</source>
        <translation>Денежная единица по умолчанию:</translation>
    </message>
    <message>
        <source>Change software language:</source>
        <translation>Изменить язык программы:</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Новый проект</translation>
    </message>
    <message>
        <source>Create from an Excel workbook</source>
        <translation>Создать из книги Excel</translation>
    </message>
    <message>
        <source>Preparation of annual Report</source>
        <translation>Подготовка годового отчета</translation>
    </message>
    <message>
        <source>Create a budget</source>
        <translation>Составление бюджета</translation>
    </message>
    <message>
        <source>Simple project plan</source>
        <translation>Простой план проекта</translation>
    </message>
    <message>
        <source>Marketing activity plan</source>
        <translation>План маркетинговых мероприятий</translation>
    </message>
    <message>
        <source>Merger acquisition evaluation</source>
        <translation>Оценка слияния и поглощения</translation>
    </message>
    <message>
        <source>Customer service</source>
        <translation>Обслуживание клиентов</translation>
    </message>
    <message>
        <source>SOX consistency and technology</source>
        <translation>Соответствие SOX и технологии</translation>
    </message>
    <message>
        <source>Classic Template</source>
        <translation>Классический шаблон</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Tavloplan</source>
        <translation>Tavloplan</translation>
    </message>
    <message>
        <source>Do you want to save %1?</source>
        <translation>Сохранить %1?</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Recently Used Colors</source>
        <translation>Последние цвета</translation>
    </message>
    <message>
        <source>Standard Colors</source>
        <translation>Стандартные цвета</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Цвет заливки</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Цвет шрифта</translation>
    </message>
    <message>
        <source>No Colors</source>
        <translation>Нет цвета</translation>
    </message>
    <message>
        <source>More Colors</source>
        <translation>Другие цвета</translation>
    </message>
    <message>
        <source>Set Reminders</source>
        <translation>Настроить напоминания</translation>
    </message>
    <message>
        <source>Make sure the front task is complete.</source>
        <translation>Убедитесь, что предшествующая задача завершена.</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Задача</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Проект</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Связать</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Стиль</translation>
    </message>
    <message>
        <source>Export Quillfern Tavloplan</source>
        <translation>Экспорт Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Export failed! %1 could not be written.</source>
        <translation>Ошибка экспорта! Не удалось записать %1.</translation>
    </message>
    <message>
        <source>Customize Watermark...</source>
        <translation>Настраиваемая подложка...</translation>
    </message>
    <message>
        <source>Remove Watermark...</source>
        <translation>Удалить подложку...</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>не найден</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>нет доступа</translation>
    </message>
    <message>
        <source>name too long</source>
        <translation>слишком длинное имя</translation>
    </message>
    <message>
        <source>a loop of links</source>
        <translation>петля ссылок</translation>
    </message>
    <message>
        <source>name not valid UTF-8</source>
        <translation>имя не в кодировке UTF-8</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>unknown type</source>
        <translation>неизвестный тип</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>слишком велик</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>поврежден</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Настроить</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... и еще %1</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Plus font size.</source>
        <translation>Увеличить размер шрифта.</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Minus font size.</source>
        <translation>Уменьшить размер шрифта.</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Зачеркнутый</translation>
    </message>
    <message>
        <source>Draw a line through the middle of the selected text.</source>
        <translation>Провести линию через середину выделенного текста.</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>Make the selected text bold.</source>
        <translation>Сделать выделенный текст полужирным.</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Italicize the selected text.</source>
        <translation>Сделать выделенный текст курсивом.</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Подчеркнутый</translation>
    </message>
    <message>
        <source>Underline the selected text.</source>
        <translation>Подчеркнуть выделенный текст.</translation>
    </message>
    <message>
        <source>Hex = {%1}</source>
        <translation>Hex = {%1}</translation>
    </message>
    <message>
        <source>Default theme</source>
        <translation>Тема по умолчанию</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Темы</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Учебник</translation>
    </message>
    <message>
        <source>Review the online video tutorial.</source>
        <translation>Посмотреть видеоурок в Интернете.</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Вопросы и ответы</translation>
    </message>
    <message>
        <source>Frequently Asked Questions.</source>
        <translation>Часто задаваемые вопросы.</translation>
    </message>
    <message>
        <source>Shortcut Key</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Shortcut Key Assist.</source>
        <translation>Справка по сочетаниям клавиш.</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Контакты</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Домашняя страница</translation>
    </message>
    <message>
        <source>Visit Quillfern Tavloplan home page to learn more information.</source>
        <translation>Посетите домашнюю страницу Quillfern Tavloplan, чтобы узнать больше.</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Связаться с нами</translation>
    </message>
    <message>
        <source>Contact Quillfern Tavloplan support team to get more help via email.</source>
        <translation>Напишите в службу поддержки Quillfern Tavloplan, чтобы получить помощь.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright.</source>
        <translation>Показать сведения о программе, номер версии и авторские права.</translation>
    </message>
    <message>
        <source>Gantt</source>
        <translation>Гант</translation>
    </message>
    <message>
        <source>Gantt Chart</source>
        <translation>Диаграмма Ганта</translation>
    </message>
    <message>
        <source>Resource Status</source>
        <translation>Состояние ресурсов</translation>
    </message>
    <message>
        <source>Working Calendar</source>
        <translation>Рабочий календарь</translation>
    </message>
    <message>
        <source>Switch to Gantt Chart.&lt;br/&gt;&lt;br/&gt;Click the arrow to select a different view.</source>
        <translation>Перейти к диаграмме Ганта.&lt;br/&gt;&lt;br/&gt;Щелкните стрелку, чтобы выбрать другое представление.</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>Буфер обмена</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the clipboard.</source>
        <translation>Вырезать выделенный фрагмент и поместить его в буфер обмена.</translation>
    </message>
    <message>
        <source>Patse</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Insert clipboard contents.</source>
        <translation>Вставить содержимое буфера обмена.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copy the selection and put in on the clipboard.</source>
        <translation>Скопировать выделенный фрагмент в буфер обмена.</translation>
    </message>
    <message>
        <source>Form Brush</source>
        <translation>Формат по образцу</translation>
    </message>
    <message>
        <source>Copy the selected content format and apply it to another.</source>
        <translation>Скопировать формат выделенного содержимого и применить его к другому.</translation>
    </message>
    <message>
        <source>Format Font</source>
        <translation>Формат шрифта</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Добавить задачу</translation>
    </message>
    <message>
        <source>(Shift+Enter)Add a new task at the end.</source>
        <translation>(Shift+Enter) Добавить новую задачу в конец.</translation>
    </message>
    <message>
        <source>Add Sub Task</source>
        <translation>Добавить подзадачу</translation>
    </message>
    <message>
        <source>(Ctrl + Enter)Add a new sub task below the selected task, one level lower than the selected task.</source>
        <translation>(Ctrl + Enter) Добавить новую подзадачу под выбранной задачей, на уровень ниже нее.</translation>
    </message>
    <message>
        <source>Take a snapshot of the schedule that contains information about tasks, resources, and assignments.&lt;br/&gt;&lt;br/&gt;Compare multiple baselines to see trends in your project.</source>
        <translation>Сделать снимок расписания со сведениями о задачах, ресурсах и назначениях.&lt;br/&gt;&lt;br/&gt;Сравнивайте несколько базовых планов, чтобы видеть тенденции проекта.</translation>
    </message>
    <message>
        <source>Set Baseline</source>
        <translation>Задать базовый план</translation>
    </message>
    <message>
        <source>Remove baseline</source>
        <translation>Удалить базовый план</translation>
    </message>
    <message>
        <source>Delete the previously set baseline.</source>
        <translation>Удалить ранее заданный базовый план.</translation>
    </message>
    <message>
        <source>Milestone</source>
        <translation>Веха</translation>
    </message>
    <message>
        <source>The milestone task is used to mark events in the project with a duration of zero.</source>
        <translation>Веха отмечает событие в проекте и имеет нулевую длительность.</translation>
    </message>
    <message>
        <source>Periodicity Task</source>
        <translation>Повторяющаяся задача</translation>
    </message>
    <message>
        <source>Insert tasks that occur periodically during project implementation.&lt;br/&gt;&lt;br/&gt;For example, you could define weekly status meetings as repetitive tasks</source>
        <translation>Вставить задачи, которые регулярно повторяются в ходе проекта.&lt;br/&gt;&lt;br/&gt;Например, можно задать еженедельные совещания о ходе работ как повторяющиеся задачи</translation>
    </message>
    <message>
        <source>Insert Hyperlink</source>
        <translation>Вставить гиперссылку</translation>
    </message>
    <message>
        <source>Insert a link to a task for quick access to webpage, file or folder. &lt;br /&gt;                                      &lt;br /&gt; Hyperlink can also take you to a certain topic.</source>
        <translation>Вставить в задачу ссылку для быстрого перехода на веб-страницу, к файлу или папке. &lt;br /&gt;                                      &lt;br /&gt; Гиперссылка также может вести к определенному разделу.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>Outdent Task</source>
        <translation>Повысить уровень</translation>
    </message>
    <message>
        <source>(Ctrl + Left)Outdent task, which may become a summary task.</source>
        <translation>(Ctrl + Влево) Повысить уровень задачи; она может стать суммарной задачей.</translation>
    </message>
    <message>
        <source>Indent Task</source>
        <translation>Понизить уровень</translation>
    </message>
    <message>
        <source>(Ctrl + Right)Indent task, this task becomes a subtask of the previous task.</source>
        <translation>(Ctrl + Вправо) Понизить уровень задачи; она станет подзадачей предыдущей задачи.</translation>
    </message>
    <message>
        <source>Split Task</source>
        <translation>Прервать задачу</translation>
    </message>
    <message>
        <source>If you need to complete a task on a different date, you can split the task.&lt;br/&gt;&lt;br/&gt;Click split tasks, and then click the task bar chart that you want to split.You can then drag the split section to the new date.</source>
        <translation>Если задачу нужно выполнить в разные даты, ее можно прервать.&lt;br/&gt;&lt;br/&gt;Нажмите «Прервать задачу», а затем щелкните отрезок задачи, который нужно разделить. После этого отделенную часть можно перетащить на новую дату.</translation>
    </message>
    <message>
        <source>Select at least two tasks to link.</source>
        <translation>Выберите не менее двух задач для связывания.</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Разорвать связь</translation>
    </message>
    <message>
        <source>Unlink select tasks.</source>
        <translation>Разорвать связи выбранных задач.</translation>
    </message>
    <message>
        <source>Insert Task</source>
        <translation>Вставить задачу</translation>
    </message>
    <message>
        <source>Remove Task</source>
        <translation>Удалить задачу</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>К выбранной задаче</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Трудозатраты</translation>
    </message>
    <message>
        <source>Working Hours</source>
        <translation>Рабочее время</translation>
    </message>
    <message>
        <source>Change working hours, add exception day, time format, etc.</source>
        <translation>Изменить рабочее время, добавить дни-исключения, формат времени и т. д.</translation>
    </message>
    <message>
        <source>Scroll to task</source>
        <translation>Перейти к задаче</translation>
    </message>
    <message>
        <source>Move to the area on the view containing the task bar for the selected item.</source>
        <translation>Переместить представление к области, где находится отрезок выбранной задачи.</translation>
    </message>
    <message>
        <source>Edit Resources</source>
        <translation>Изменить ресурсы</translation>
    </message>
    <message>
        <source>Can add resources or set resource information. &lt;br /&gt;                                      &lt;br /&gt; Resources can be anyone, or materials, costs, equipment, companies, etc. used to complete tasks.</source>
        <translation>Можно добавить ресурсы или задать сведения о них. &lt;br /&gt;                                      &lt;br /&gt; Ресурсом может быть любой человек, а также материалы, затраты, оборудование, компании и т. п., используемые для выполнения задач.</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Экспорт в PDF</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Find and replace the text in the document.</source>
        <translation>Найти и заменить текст в документе.</translation>
    </message>
    <message>
        <source>Spelling Check</source>
        <translation>Проверка орфографии</translation>
    </message>
    <message>
        <source>Check the spelling of text. &lt;br /&gt;</source>
        <translation>Проверить орфографию текста. &lt;br /&gt;</translation>
    </message>
    <message>
        <source>These links closed a loop and were removed:</source>
        <translation>Эти связи образовывали петлю и были удалены:</translation>
    </message>
    <message>
        <source>These tasks could not be placed after their predecessors: they would pass %1, the last date a task can take, and are held there:</source>
        <translation>Эти задачи не удалось разместить после их предшественников: они вышли бы за %1 — последнюю дату, которую может иметь задача, и остаются на ней:</translation>
    </message>
    <message>
        <source>Portrait Orientation</source>
        <translation>Книжная</translation>
    </message>
    <message>
        <source>Landscape Orientation</source>
        <translation>Альбомная</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Копии:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>More Print Setup...</source>
        <translation>Другие параметры печати...</translation>
    </message>
    <message>
        <source>Print your document.</source>
        <translation>Напечатать документ.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>Get your printer ready.</source>
        <translation>Подготовьте принтер.</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>Нет принтера</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Недоступен</translation>
    </message>
    <message>
        <source>Printer Properties</source>
        <translation>Свойства принтера</translation>
    </message>
    <message>
        <source>Print to File</source>
        <translation>Печать в файл</translation>
    </message>
    <message>
        <source>Print to a PDF file instead of a printer.</source>
        <translation>Печатать в файл PDF, а не на принтер.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готов</translation>
    </message>
    <message>
        <source>Printing paper size.</source>
        <translation>Размер бумаги для печати.</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Бумага</translation>
    </message>
    <message>
        <source>8.5 in x 11 in </source>
        <translation>8,5 x 11 дюймов </translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>Print property</source>
        <translation>Свойства печати</translation>
    </message>
    <message>
        <source>No printer available.</source>
        <translation>Нет доступных принтеров.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Параметры печати</translation>
    </message>
    <message>
        <source>Single page fits in the view.</source>
        <translation>Одна страница помещается в окне.</translation>
    </message>
    <message>
        <source>The whole page matches the view.</source>
        <translation>Вся страница соответствует окну.</translation>
    </message>
    <message>
        <source>Page fits in view</source>
        <translation>Страница по размеру окна</translation>
    </message>
    <message>
        <source>Page matches width of the view</source>
        <translation>Страница по ширине окна</translation>
    </message>
    <message>
        <source>No document!</source>
        <translation>Нет документа!</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;Print Files (*.prn);;All Files (*.*)</source>
        <translation>Файлы PDF (*.pdf);;Файлы печати (*.prn);;Все файлы (*.*)</translation>
    </message>
    <message>
        <source>Nothing was printed: the chosen pages %1 to %2 lie past the last page of this print, page %3.</source>
        <translation>Ничего не напечатано: выбранные страницы с %1 по %2 находятся после последней страницы этой печати (страница %3).</translation>
    </message>
    <message>
        <source>The print could not be written to %1.</source>
        <translation>Не удалось записать результат печати в %1.</translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation>Предварительный просмотр...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Print All Pages</source>
        <translation>Напечатать все страницы</translation>
    </message>
    <message>
        <source>Print the entire document</source>
        <translation>Напечатать весь документ</translation>
    </message>
    <message>
        <source>Print Current Page</source>
        <translation>Напечатать текущую страницу</translation>
    </message>
    <message>
        <source>Only print the preview page</source>
        <translation>Напечатать только просматриваемую страницу</translation>
    </message>
    <message>
        <source>Print Custom Range</source>
        <translation>Настраиваемая печать</translation>
    </message>
    <message>
        <source>Enter specific pages to print</source>
        <translation>Введите страницы для печати</translation>
    </message>
    <message>
        <source>Collated</source>
        <translation>Разобрать по копиям</translation>
    </message>
    <message>
        <source>Uncollated</source>
        <translation>Не разбирать по копиям</translation>
    </message>
    <message>
        <source>Print the page you want.</source>
        <translation>Напечатать нужную страницу.</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>С:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>По</translation>
    </message>
    <message>
        <source>The previous page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>The next page</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>The automatic recovery copy could not be saved.</source>
        <translation>Не удалось сохранить копию для автовосстановления.</translation>
    </message>
    <message>
        <source>The settings and the recent file lists could not be saved.</source>
        <translation>Не удалось сохранить параметры и списки последних файлов.</translation>
    </message>
    <message>
        <source>The recovered file is in use by another Quillfern Tavloplan window.</source>
        <translation>Восстановленный файл используется другим окном Quillfern Tavloplan.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Zoom out.</source>
        <translation>Уменьшить масштаб.</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom in.</source>
        <translation>Увеличить масштаб.</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <translation>Автомасштаб</translation>
    </message>
    <message>
        <source>Check auto zoom, uncheck the value of the zoom.</source>
        <translation>Включено — масштаб подбирается автоматически, выключено — используется заданное значение.</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Expand the selected collapsed task.</source>
        <translation>Развернуть выбранную свернутую задачу.</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Collapse the selected expanded task.</source>
        <translation>Свернуть выбранную развернутую задачу.</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Развернуть все</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Свернуть все</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>The display position of the selectable column and the mobile column.</source>
        <translation>Выбрать отображаемые столбцы и изменить их порядок.</translation>
    </message>
    <message>
        <source>Customize quick access toolbar.</source>
        <translation>Настроить панель быстрого доступа.</translation>
    </message>
    <message>
        <source>Customize Quick Access Toolbar</source>
        <translation>Настройка панели быстрого доступа</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Вернуть</translation>
    </message>
    <message>
        <source>Redo the previously undone action.</source>
        <translation>Вернуть последнее отмененное действие.</translation>
    </message>
    <message>
        <source>Create a new document.</source>
        <translation>Создать новый документ.</translation>
    </message>
    <message>
        <source>Open an existing document.</source>
        <translation>Открыть существующий документ.</translation>
    </message>
    <message>
        <source>Save the active document.</source>
        <translation>Сохранить активный документ.</translation>
    </message>
    <message>
        <source>Print the active document.</source>
        <translation>Напечатать активный документ.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Отчет</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>Mobile Project</source>
        <translation>Переместить проект</translation>
    </message>
    <message>
        <source>Adjust the start and end dates for all tasks based on the new project start date.</source>
        <translation>Сдвинуть даты начала и окончания всех задач по новой дате начала проекта.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has been changed on disk since it was opened. Replace it with this project?</source>
        <translation>Файл «%1» был изменен на диске после открытия. Заменить его этим проектом?</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Ресурс</translation>
    </message>
    <message>
        <source>Task Reports</source>
        <translation>Отчеты по задачам</translation>
    </message>
    <message>
        <source>Critical task</source>
        <translation>Критическая задача</translation>
    </message>
    <message>
        <source>Delayed tasks</source>
        <translation>Задержанные задачи</translation>
    </message>
    <message>
        <source>Tasks that is behind schedule</source>
        <translation>Задачи, отстающие от графика</translation>
    </message>
    <message>
        <source>Milestone report</source>
        <translation>Отчет по вехам</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ресурсы</translation>
    </message>
    <message>
        <source>All resources information of the current project.</source>
        <translation>Все сведения о ресурсах текущего проекта.</translation>
    </message>
    <message>
        <source>Summary of Resource</source>
        <translation>Сводка по ресурсам</translation>
    </message>
    <message>
        <source>Overused Resource</source>
        <translation>Перегруженные ресурсы</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Затраты</translation>
    </message>
    <message>
        <source>Control project cost by analyzing cost data and related reports.</source>
        <translation>Управлять затратами проекта, анализируя данные о затратах и связанные отчеты.</translation>
    </message>
    <message>
        <source>Task cost overview</source>
        <translation>Обзор затрат по задачам</translation>
    </message>
    <message>
        <source>Task cost overrun</source>
        <translation>Перерасход по задачам</translation>
    </message>
    <message>
        <source>Earned value report</source>
        <translation>Отчет об освоенном объеме</translation>
    </message>
    <message>
        <source>Crash flow</source>
        <translation>Движение денежных средств</translation>
    </message>
    <message>
        <source>Resource cost description</source>
        <translation>Описание затрат на ресурсы</translation>
    </message>
    <message>
        <source>Underway</source>
        <translation>В работе</translation>
    </message>
    <message>
        <source>Analyze your project schedule.</source>
        <translation>Анализ расписания проекта.</translation>
    </message>
    <message>
        <source>Quick access to your most recent report.</source>
        <translation>Быстрый доступ к последнему отчету.</translation>
    </message>
    <message>
        <source>Export the project to the desired format.</source>
        <translation>Экспортировать проект в нужный формат.</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>Task Information</source>
        <translation>Сведения о задаче</translation>
    </message>
    <message>
        <source>Critical Tasks</source>
        <translation>Критические задачи</translation>
    </message>
    <message>
        <source>Tasks that will affect the project finish date and can&apos;t be delayed.</source>
        <translation>Задачи, которые влияют на дату окончания проекта и не могут быть задержаны.</translation>
    </message>
    <message>
        <source>Delay Tasks</source>
        <translation>Задержанные задачи</translation>
    </message>
    <message>
        <source>Tasks that have been delayed in comparison with the current date.</source>
        <translation>Задачи, задержанные по сравнению с текущей датой.</translation>
    </message>
    <message>
        <source>Behind Tasks</source>
        <translation>Отстающие задачи</translation>
    </message>
    <message>
        <source>Tasks whose finish date exceed their baseline finish date.</source>
        <translation>Задачи, дата окончания которых позже окончания по базовому плану.</translation>
    </message>
    <message>
        <source>Top Level Cost</source>
        <translation>Затраты верхнего уровня</translation>
    </message>
    <message>
        <source>Cost details of all top-level tasks.</source>
        <translation>Подробные затраты всех задач верхнего уровня.</translation>
    </message>
    <message>
        <source>Resource Cost</source>
        <translation>Затраты на ресурсы</translation>
    </message>
    <message>
        <source>The cost information of all the resources.</source>
        <translation>Сведения о затратах всех ресурсов.</translation>
    </message>
    <message>
        <source>Task Work</source>
        <translation>Трудозатраты задач</translation>
    </message>
    <message>
        <source>The total work, actual work and remaining work of all Subtasks.</source>
        <translation>Общие, фактические и оставшиеся трудозатраты всех подзадач.</translation>
    </message>
    <message>
        <source>Resource Work</source>
        <translation>Трудозатраты ресурсов</translation>
    </message>
    <message>
        <source>The total work, actual work and remaining work of all work resources.</source>
        <translation>Общие, фактические и оставшиеся трудозатраты всех трудовых ресурсов.</translation>
    </message>
    <message>
        <source>Task Allocation</source>
        <translation>Назначения задач</translation>
    </message>
    <message>
        <source>Description of task allocation.</source>
        <translation>Описание назначений задач.</translation>
    </message>
    <message>
        <source>Outline Level </source>
        <translation>Уровень структуры </translation>
    </message>
    <message>
        <source>Show all levels</source>
        <translation>Показать все уровни</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>Outline Level</source>
        <translation>Уровень структуры</translation>
    </message>
    <message>
        <source>Displays tasks to specify the number of levels at the outline level.</source>
        <translation>Показать задачи до указанного уровня структуры.</translation>
    </message>
    <message>
        <source>WaterMark</source>
        <translation>Подложка</translation>
    </message>
    <message>
        <source>Insert a watermark after the page content.&lt;br/&gt;&lt;br/&gt;                                      This is often used to indicate that a document should receive special treatment, such as confidentiality or special documents.</source>
        <translation>Вставить подложку позади содержимого страницы.&lt;br/&gt;&lt;br/&gt;                                      Обычно она показывает, что с документом нужно обращаться особо, например, что он конфиденциален.</translation>
    </message>
    <message>
        <source>File Recovery</source>
        <translation>Восстановление файлов</translation>
    </message>
    <message>
        <source>Show the file recovery dialog.</source>
        <translation>Открыть окно восстановления файлов.</translation>
    </message>
    <message>
        <source>Calculating Resource Usage</source>
        <translation>Расчет загрузки ресурсов</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставка</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменение</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавление</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставка</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удаление</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>Понижение уровня</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>Повышение уровня</translation>
    </message>
    <message>
        <source>Mileston</source>
        <translation>Веха</translation>
    </message>
    <message>
        <source>UnLink</source>
        <translation>Разрыв связи</translation>
    </message>
    <message>
        <source>Column Hide/Show</source>
        <translation>Скрытие/отображение столбца</translation>
    </message>
    <message>
        <source>Column Move</source>
        <translation>Перемещение столбца</translation>
    </message>
    <message>
        <source>Column Size</source>
        <translation>Ширина столбца</translation>
    </message>
    <message>
        <source>Replace Text</source>
        <translation>Замена текста</translation>
    </message>
    <message>
        <source>Task Resource</source>
        <translation>Ресурс задачи</translation>
    </message>
    <message>
        <source>Document Resource</source>
        <translation>Ресурс документа</translation>
    </message>
    <message>
        <source>Edit Hyperlink</source>
        <translation>Изменение гиперссылки</translation>
    </message>
    <message>
        <source>Document Change</source>
        <translation>Изменение документа</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Прерывание</translation>
    </message>
    <message>
        <source>SetBaseLine</source>
        <translation>Задание базового плана</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ИД</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Окончание</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Приоритет</translation>
    </message>
    <message>
        <source>Hyperlinks</source>
        <translation>Гиперссылки</translation>
    </message>
    <message>
        <source>Remaining Cost</source>
        <translation>Оставшиеся затраты</translation>
    </message>
    <message>
        <source>Early Start</source>
        <translation>Раннее начало</translation>
    </message>
    <message>
        <source>Early Finish</source>
        <translation>Раннее окончание</translation>
    </message>
    <message>
        <source>Late Start</source>
        <translation>Позднее начало</translation>
    </message>
    <message>
        <source>Late Finish</source>
        <translation>Позднее окончание</translation>
    </message>
    <message>
        <source>Early Slack</source>
        <translation>Ранний резерв</translation>
    </message>
    <message>
        <source>Late Slack</source>
        <translation>Поздний резерв</translation>
    </message>
    <message>
        <source>Critical Path</source>
        <translation>Критический путь</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>Baseline Start</source>
        <translation>Базовое начало</translation>
    </message>
    <message>
        <source>Baseline Finish</source>
        <translation>Базовое окончание</translation>
    </message>
    <message>
        <source>Baseline Cost</source>
        <translation>Базовые затраты</translation>
    </message>
    <message>
        <source>Predecessors</source>
        <translation>Предшественники</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Max Units</source>
        <translation>Макс. единиц</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Standard Rate</source>
        <translation>Стандартная ставка</translation>
    </message>
    <message>
        <source>Overtime Rate</source>
        <translation>Ставка сверхурочных</translation>
    </message>
    <message>
        <source>Cost Per</source>
        <translation>Затраты на использование</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>OverWork</source>
        <translation>Сверхурочные</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Материальный</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Оборудование</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Компания</translation>
    </message>
    <message>
        <source>Actual Work</source>
        <translation>Фактические трудозатраты</translation>
    </message>
    <message>
        <source>Actual Cost</source>
        <translation>Фактические затраты</translation>
    </message>
    <message>
        <source>Remaining Work</source>
        <translation>Оставшиеся трудозатраты</translation>
    </message>
    <message>
        <source>Add Up Work</source>
        <translation>Накопленные трудозатраты</translation>
    </message>
    <message>
        <source>Add Up Cost</source>
        <translation>Накопленные затраты</translation>
    </message>
    <message>
        <source>Overallocation</source>
        <translation>Перегрузка</translation>
    </message>
    <message>
        <source>ASAP</source>
        <translation>СРОЧНО</translation>
    </message>
    <message>
        <source>CONFIDENTIAL</source>
        <translation>КОНФИДЕНЦИАЛЬНО</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>КОПИЯ</translation>
    </message>
    <message>
        <source>DO NOT COPY</source>
        <translation>НЕ КОПИРОВАТЬ</translation>
    </message>
    <message>
        <source>DRAFT</source>
        <translation>ЧЕРНОВИК</translation>
    </message>
    <message>
        <source>ORIGINAL</source>
        <translation>ОРИГИНАЛ</translation>
    </message>
    <message>
        <source>Built-In 1</source>
        <translation>Встроенная 1</translation>
    </message>
    <message>
        <source>Built-In 2</source>
        <translation>Встроенная 2</translation>
    </message>
    <message>
        <source>Built-In 3</source>
        <translation>Встроенная 3</translation>
    </message>
    <message>
        <source>Custom Watermark</source>
        <translation>Настраиваемая подложка</translation>
    </message>
    <message>
        <source>Overwork</source>
        <translation>Сверхурочные</translation>
    </message>
    <message>
        <source>Assignments</source>
        <translation>Назначения</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Work</source>
        <comment>the Home group of working hours</comment>
        <translation>Работа</translation>
    </message>
    <message>
        <source>in an encoding not read here (UTF-8, UTF-16, UTF-32 and the single-byte Latin ones are)</source>
        <translation>в кодировке, которая здесь не читается (читаются UTF-8, UTF-16, UTF-32 и однобайтовые латинские)</translation>
    </message>
    <message>
        <source>The workbook carries no working time (holidays, working days and hours), and this plan&apos;s differs from the one it was written with. These tasks keep the durations, work and cost the workbook gives them; their finishes follow this plan&apos;s working time:</source>
        <translation>Книга не содержит рабочего времени (праздников, рабочих дней и часов), а рабочее время этого плана отличается от того, с которым она была записана. Эти задачи сохраняют длительность, трудозатраты и стоимость из книги; их окончание следует рабочему времени этого плана:</translation>
    </message>
    <message>
        <source>Export failed! %1 could not be written: the temporary folder &quot;%2&quot; cannot be used.</source>
        <translation>Ошибка экспорта! Не удалось записать %1: временную папку «%2» нельзя использовать.</translation>
    </message>
    <message>
        <source>Export failed! %1 could not be written: the temporary folder &quot;%2&quot; does not exist.</source>
        <translation>Ошибка экспорта! Не удалось записать %1: временная папка «%2» не существует.</translation>
    </message>
</context>
<context>
    <name>MdiButton</name>
    <message>
        <source>Close document</source>
        <translation>Закрыть документ</translation>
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
        <translation>ОК</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Сохранить все</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Да для всех</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Нет для всех</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Восстановить значения по умолчанию</translation>
    </message>
</context>
<context>
    <name>OfficeExport</name>
    <message>
        <source>Export failed! %1 could not be written: there was not enough memory to make it. The file that was there is as it was.</source>
        <translation>Ошибка экспорта! Не удалось записать %1: для его создания не хватило памяти. Прежний файл остался как был.</translation>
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
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Export failed! %1 could not be written.</source>
        <translation>Ошибка экспорта! Не удалось записать %1.</translation>
    </message>
</context>
<context>
    <name>PdfEtcPage</name>
    <message>
        <source>PDF Vector</source>
        <translation>Векторный PDF</translation>
    </message>
    <message>
        <source>Format (*.pdf)...</source>
        <translation>Формат *.pdf...</translation>
    </message>
</context>
<context>
    <name>PrintSetupDialog</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Printer Paper: </source>
        <translation>Бумага принтера: </translation>
    </message>
    <message>
        <source>Drawing Page: </source>
        <translation>Страница рисунка: </translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Print Zoom</source>
        <translation>Масштаб печати</translation>
    </message>
    <message>
        <source>Adjust to</source>
        <translation>Установить</translation>
    </message>
    <message>
        <source>Fit to</source>
        <translation>Разместить не более чем на</translation>
    </message>
    <message>
        <source>Sheet(s)</source>
        <translation>стр.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Toggle Icon</source>
        <translation>Переключить значок</translation>
    </message>
    <message>
        <source>Printer Paper: Letter, 8.5 X 11 in</source>
        <translation>Бумага принтера: Letter, 8,5 x 11 дюймов</translation>
    </message>
    <message>
        <source>Drawing Page: Letter, 8.5 X 11 in</source>
        <translation>Страница рисунка: Letter, 8,5 x 11 дюймов</translation>
    </message>
</context>
<context>
    <name>PrintZoomView</name>
    <message>
        <source>Drawing Page</source>
        <translation>Страница рисунка</translation>
    </message>
    <message>
        <source>Print Paper</source>
        <translation>Бумага для печати</translation>
    </message>
</context>
<context>
    <name>ProjectPage</name>
    <message>
        <source>Information</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Квартал</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Неделя</translation>
    </message>
    <message>
        <source>Workday</source>
        <translation>Рабочий день</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Минута</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Дата начала:</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>Дата окончания:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Длительность:</translation>
    </message>
    <message>
        <source>Baseline Cost:</source>
        <translation>Базовые затраты:</translation>
    </message>
    <message>
        <source>Total Cost:</source>
        <translation>Общие затраты:</translation>
    </message>
    <message>
        <source>Residual Cost:</source>
        <translation>Оставшиеся затраты:</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>&amp;Выбрать цвет с экрана</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>Год</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Квартал</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Неделя</translation>
    </message>
    <message>
        <source>Workday</source>
        <translation>Рабочий день</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Минута</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Системный</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Крупный</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Очень крупный</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>RefreshWidget</name>
    <message>
        <source>Can not connect!</source>
        <translation>Не удается подключиться!</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
</context>
<context>
    <name>RegistDialog</name>
    <message>
        <source>Sign up</source>
        <translation>Регистрация</translation>
    </message>
    <message>
        <source>Account sign up</source>
        <translation>Регистрация учетной записи</translation>
    </message>
    <message>
        <source>Email account</source>
        <translation>Учетная запись (эл. почта)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Password again</source>
        <translation>Повторите пароль</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Зарегистрироваться</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The email has been sent successfully.
Please go to your mailbox to activate immediately.</source>
        <translation>Письмо успешно отправлено.
Перейдите в почтовый ящик, чтобы сразу активировать учетную запись.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>RemoveBaselineDialog</name>
    <message>
        <source>Remove Baseline</source>
        <translation>Удаление базового плана</translation>
    </message>
    <message>
        <source>No baseline is set for the current project.</source>
        <translation>Для текущего проекта базовый план не задан.</translation>
    </message>
    <message>
        <source>No baseline is set for the current task.</source>
        <translation>Для текущей задачи базовый план не задан.</translation>
    </message>
    <message>
        <source>Unselected task.</source>
        <translation>Задача не выбрана.</translation>
    </message>
</context>
<context>
    <name>ReportsView</name>
    <message>
        <source>All visible columns of tasks.</source>
        <translation>Все видимые столбцы задач.</translation>
    </message>
    <message>
        <source>All resources information of the current project.</source>
        <translation>Все сведения о ресурсах текущего проекта.</translation>
    </message>
    <message>
        <source>Tasks that will affect the project finish date and can&apos;t be delayed.</source>
        <translation>Задачи, которые влияют на дату окончания проекта и не могут быть задержаны.</translation>
    </message>
    <message>
        <source>Tasks that have been delayed in comparison with the current date.</source>
        <translation>Задачи, задержанные по сравнению с текущей датой.</translation>
    </message>
    <message>
        <source>Tasks whose finish date exceed their baseline finish date.</source>
        <translation>Задачи, дата окончания которых позже окончания по базовому плану.</translation>
    </message>
    <message>
        <source>Cost details of all top-level tasks.</source>
        <translation>Подробные затраты всех задач верхнего уровня.</translation>
    </message>
    <message>
        <source>The cost information of all the resources.</source>
        <translation>Сведения о затратах всех ресурсов.</translation>
    </message>
    <message>
        <source>The total work, actual work and remaining work of all Subtasks.</source>
        <translation>Общие, фактические и оставшиеся трудозатраты всех подзадач.</translation>
    </message>
    <message>
        <source>The total work, actual work and remaining work of all work resources.</source>
        <translation>Общие, фактические и оставшиеся трудозатраты всех трудовых ресурсов.</translation>
    </message>
    <message>
        <source>Description of task allocation.</source>
        <translation>Описание назначений задач.</translation>
    </message>
    <message>
        <source>Actual Cost</source>
        <translation>Фактические затраты</translation>
    </message>
    <message>
        <source>Remaining Cost</source>
        <translation>Оставшиеся затраты</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Затраты</translation>
    </message>
    <message>
        <source>Baseline Cost</source>
        <translation>Базовые затраты</translation>
    </message>
    <message>
        <source>Cost Variance</source>
        <translation>Отклонение по затратам</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Трудозатраты</translation>
    </message>
    <message>
        <source>Actual Work</source>
        <translation>Фактические трудозатраты</translation>
    </message>
    <message>
        <source>Usage Count</source>
        <translation>Число использований</translation>
    </message>
    <message>
        <source>Cost Per</source>
        <translation>Затраты на использование</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Окончание</translation>
    </message>
    <message>
        <source>Remaining Work</source>
        <translation>Оставшиеся трудозатраты</translation>
    </message>
</context>
<context>
    <name>ResourceDialog</name>
    <message>
        <source>Resource</source>
        <translation>Ресурс</translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation>Добавить строку</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Удалить строку</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Default currency unit:</source>
        <translation>Денежная единица по умолчанию:</translation>
    </message>
    <message>
        <source>resource</source>
        <translation>ресурс</translation>
    </message>
    <message>
        <source>Resource name can&apos;t be empty.</source>
        <translation>Имя ресурса не может быть пустым.</translation>
    </message>
    <message>
        <source>Resource name can&apos;t be repeated.</source>
        <translation>Имя ресурса не может повторяться.</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Минута</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Неделя</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
</context>
<context>
    <name>ResourceStatusView</name>
    <message>
        <source>Show Today Line</source>
        <translation>Показать линию текущей даты</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>Calculating Resource Usage</source>
        <translation>Расчет загрузки ресурсов</translation>
    </message>
</context>
<context>
    <name>ResourceTableView</name>
    <message>
        <source>Hide Column</source>
        <translation>Скрыть столбец</translation>
    </message>
    <message>
        <source>Manage Column</source>
        <translation>Управление столбцами</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>Не назначено</translation>
    </message>
</context>
<context>
    <name>ResourceTableWidget</name>
    <message>
        <source>resource%1</source>
        <translation>ресурс%1</translation>
    </message>
</context>
<context>
    <name>Ribbon::RibbonBackstageView</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>RibbonWindow</name>
    <message>
        <source>Minimize the Ribbon</source>
        <translation>Свернуть ленту</translation>
    </message>
    <message>
        <source>Show only the tab names on the Ribbon</source>
        <translation>Показывать на ленте только названия вкладок</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белая</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Анимация</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>DPI Aware (new)</source>
        <translation>С учетом DPI (новое)</translation>
    </message>
    <message>
        <source>Show Below the Ribbon</source>
        <translation>Показать под лентой</translation>
    </message>
    <message>
        <source>Show Above the Ribbon</source>
        <translation>Показать над лентой</translation>
    </message>
    <message>
        <source>Common Customization</source>
        <translation>Основные настройки</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>Save failed. You do not have enough access privileges to create the file.</source>
        <translation>Ошибка сохранения. У вас недостаточно прав доступа, чтобы создать файл.</translation>
    </message>
    <message>
        <source>Save failed. The disk or folder is read-only (a read-only file system).</source>
        <translation>Ошибка сохранения. Диск или папка доступны только для чтения (файловая система только для чтения).</translation>
    </message>
    <message>
        <source>Save failed. There is not enough free space on the disk.</source>
        <translation>Ошибка сохранения. На диске недостаточно свободного места.</translation>
    </message>
    <message>
        <source>Save failed. The file would be larger than the disk or the system allows.</source>
        <translation>Ошибка сохранения. Файл превысил бы размер, допустимый для диска или системы.</translation>
    </message>
    <message>
        <source>Save failed. The folder &quot;%1&quot; does not exist.</source>
        <translation>Ошибка сохранения. Папка «%1» не существует.</translation>
    </message>
    <message>
        <source>Save failed. A folder of the same name is in the way.</source>
        <translation>Ошибка сохранения. Мешает папка с тем же именем.</translation>
    </message>
    <message>
        <source>Save failed. The file name is longer than the system allows.</source>
        <translation>Ошибка сохранения. Имя файла длиннее, чем допускает система.</translation>
    </message>
    <message>
        <source>Save failed. The file could not be written.</source>
        <translation>Ошибка сохранения. Не удалось записать файл.</translation>
    </message>
    <message>
        <source>Save failed. The project is too large to be saved as one package: its tasks take %1, and a package holds at most %2.</source>
        <translation>Ошибка сохранения. Проект слишком велик, чтобы сохранить его одним пакетом: его задачи занимают %1, а пакет вмещает не более %2.</translation>
    </message>
    <message>
        <source>Save failed. A text in the project (a task&apos;s notes, say) is longer than a file may hold: at most %1.</source>
        <translation>Ошибка сохранения. Текст в проекте (например, заметки к задаче) длиннее, чем может вместить файл: не более %1.</translation>
    </message>
    <message>
        <source>Save failed. There was not enough memory to write the file. Nothing was written, and the file that was there is as it was.</source>
        <translation>Ошибка сохранения. Не хватило памяти для записи файла. Ничего не записано, прежний файл остался как был.</translation>
    </message>
    <message>
        <source>Save failed. The outline is %1 levels deep, and Microsoft Project XML is written for at most %2 levels. Outdent the deepest tasks, or save the project as a Tavloplan package (.tlpx).</source>
        <translation>Ошибка сохранения. Глубина структуры — %1 уровней, а Microsoft Project XML записывается не более чем для %2 уровней. Повысьте уровень самых глубоких задач или сохраните проект как пакет Tavloplan (.tlpx).</translation>
    </message>
</context>
<context>
    <name>SetBaselineDialog</name>
    <message>
        <source>Set Baseline</source>
        <translation>Задать базовый план</translation>
    </message>
    <message>
        <source>The baseline has been set at %1.&lt;br/&gt; Are you sure you want to overwrite the data in this baseline?</source>
        <translation>Базовый план был задан %1.&lt;br/&gt; Вы действительно хотите перезаписать данные этого базового плана?</translation>
    </message>
    <message>
        <source>Quillfern Tavloplan</source>
        <translation>Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Unselected task.</source>
        <translation>Задача не выбрана.</translation>
    </message>
</context>
<context>
    <name>ShapeWidget</name>
    <message>
        <source>More Colors</source>
        <translation>Другие цвета</translation>
    </message>
    <message>
        <source>Hatch:</source>
        <translation>Штриховка:</translation>
    </message>
    <message>
        <source>Foreground:</source>
        <translation>Передний план:</translation>
    </message>
    <message>
        <source>Critical Path</source>
        <translation>Критический путь</translation>
    </message>
    <message>
        <source>Display Delay Tasks</source>
        <translation>Показать задержанные задачи</translation>
    </message>
    <message>
        <source>Shade/Tint:</source>
        <translation>Оттенок:</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Прозрачность:</translation>
    </message>
</context>
<context>
    <name>SpellCheckWidget</name>
    <message>
        <source>Spelling Check</source>
        <translation>Проверка орфографии</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Ignore once</source>
        <translation>Пропустить один раз</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Add to dictionary</source>
        <translation>Добавить в словарь</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>The dictionary %1 is missing.</source>
        <translation>Отсутствует словарь %1.</translation>
    </message>
    <message>
        <source>The words added to the dictionary could not be saved.</source>
        <translation>Не удалось сохранить слова, добавленные в словарь.</translation>
    </message>
    <message>
        <source>Finished, nothing suspicious found.</source>
        <translation>Готово, ничего подозрительного не найдено.</translation>
    </message>
    <message>
        <source>Not in dictionary: </source>
        <translation>Нет в словаре: </translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>Готово!</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Version: </source>
        <translation>Версия: </translation>
    </message>
    <message>
        <source>Copyright %1 Quillfern. All rights reserved.</source>
        <translation>© %1 Quillfern. Все права защищены.</translation>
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
        <translation>Tavloplan уже запущен, но не отвечает. Закройте запущенный Tavloplan или завершите его, если он завис, и запустите снова.</translation>
    </message>
</context>
<context>
    <name>StylePage</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
</context>
<context>
    <name>TLDocument</name>
    <message>
        <source>too large: it holds a value, text or tag longer than %1 (a picture&apos;s data %2), or a tag of more than %3 attributes, the most the program reads</source>
        <translation>слишком велик: содержит значение, текст или тег длиннее %1 (данные рисунка — %2) или тег с более чем %3 атрибутами — больше, чем читает программа</translation>
    </message>
    <message>
        <source>too deep: its elements nest more than %1 levels deep, the most the program reads</source>
        <translation>слишком глубок: его элементы вложены глубже %1 уровней — больше, чем читает программа</translation>
    </message>
    <message>
        <source>too large: it is larger than %1, the most a Microsoft Project XML file may be</source>
        <translation>слишком велик: больше %1, предельного размера файла Microsoft Project XML</translation>
    </message>
    <message>
        <source>too large: it holds more than %1 tasks, the most a Microsoft Project XML file of this size may hold (%2, or one for each %3 bytes of a larger file)</source>
        <translation>слишком велик: содержит более %1 задач — больше, чем может содержать файл Microsoft Project XML такого размера (%2 или одна на каждые %3 байт файла большего размера)</translation>
    </message>
    <message>
        <source>too large: its parts other than tasks and assignments hold more than %1 elements and texts, the most a Microsoft Project XML file of this size may hold (%2, or one for each %3 bytes of a larger file)</source>
        <translation>слишком велик: его части, кроме задач и назначений, содержат более %1 элементов и текстов — больше, чем может содержать файл Microsoft Project XML такого размера (%2 или один на каждые %3 байт файла большего размера)</translation>
    </message>
    <message>
        <source>too large: a tag carries more than %1 attributes, the most a tag of Microsoft Project XML may carry</source>
        <translation>слишком велик: тег несёт более %1 атрибутов — больше, чем может нести тег Microsoft Project XML</translation>
    </message>
    <message>
        <source>too large: its document part holds more than %1 elements, the most a package of this size may hold (%2 for each byte of the package)</source>
        <translation>слишком велик: его часть документа содержит более %1 элементов — больше, чем может содержать пакет такого размера (%2 на каждый байт пакета)</translation>
    </message>
    <message>
        <source>too large: its document part unpacks to more than %1 plus %2 bytes for each byte it is packed in and %3 for each element it holds, the most a part may unpack to</source>
        <translation>слишком велик: его часть документа распаковывается в более чем %1 плюс %2 байт на каждый сжатый байт и %3 на каждый содержащийся элемент — больше, чем допускается для части</translation>
    </message>
    <message>
        <source>too large: its document part unpacks to more than %1, the most a part may be</source>
        <translation>слишком велик: его часть документа распаковывается в более чем %1 — больше, чем допускается для части</translation>
    </message>
</context>
<context>
    <name>TLTaskEdits</name>
    <message>
        <source>&quot;%1&quot; is not a percentage. Type a number from 0 to 100, such as 50.</source>
        <translation>«%1» — это не процент. Введите число от 0 до 100, например 50.</translation>
    </message>
    <message>
        <source>The tasks on the clipboard could not be read.</source>
        <translation>Не удалось прочитать задачи из буфера обмена.</translation>
    </message>
    <message>
        <source>The clipboard holds more data than one paste takes (at most %1 MB).</source>
        <translation>В буфере обмена больше данных, чем принимает одна вставка (не более %1 МБ).</translation>
    </message>
    <message>
        <source>The clipboard holds more tasks than one paste takes (at most %1). Copy and paste them in parts.</source>
        <translation>В буфере обмена больше задач, чем принимает одна вставка (не более %1). Копируйте и вставляйте их по частям.</translation>
    </message>
    <message>
        <source>There is not enough memory to paste these tasks. Nothing was pasted.</source>
        <translation>Недостаточно памяти, чтобы вставить эти задачи. Ничего не вставлено.</translation>
    </message>
    <message>
        <source>The clipboard holds more elements than one paste takes (at most %1 elements and %2 attribute values). Copy and paste them in parts.</source>
        <translation>В буфере обмена больше элементов, чем принимает одна вставка (не более %1 элементов и %2 значений атрибутов). Копируйте и вставляйте их по частям.</translation>
    </message>
    <message>
        <source>The tasks on the clipboard are written in an encoding that is not read (UTF-8, UTF-16, UTF-32 and the single-byte Latin ones are).</source>
        <translation>Задачи в буфере обмена записаны в кодировке, которая не читается (читаются UTF-8, UTF-16, UTF-32 и однобайтовые латинские).</translation>
    </message>
    <message>
        <source>The clipboard holds more attribute values than one paste takes (at most %1). Copy and paste them in parts.</source>
        <translation>В буфере обмена больше значений атрибутов, чем принимает одна вставка (не более %1). Копируйте и вставляйте их по частям.</translation>
    </message>
    <message>
        <source>The data on the clipboard nests its elements more than %1 levels deep, the most the program reads. Nothing was pasted.</source>
        <translation>Данные в буфере обмена вложены глубже %1 уровней — больше, чем читает программа. Ничего не вставлено.</translation>
    </message>
    <message>
        <source>The data on the clipboard holds a value, text or tag longer than %1, or a tag of more than %2 attributes, the most the program reads. Nothing was pasted.</source>
        <translation>Данные в буфере обмена содержат значение, текст или тег длиннее %1 или тег с более чем %2 атрибутами — больше, чем читает программа. Ничего не вставлено.</translation>
    </message>
</context>
<context>
    <name>TaskCycleDialog</name>
    <message>
        <source>Task Cycle</source>
        <translation>Повторение задачи</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартный</translation>
    </message>
    <message>
        <source>Night Shift</source>
        <translation>Ночная смена</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 часа</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Ежедневно</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Еженедельно</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Ежемесячно</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Ежегодно</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>Task Cycle:</source>
        <translation>Повторение задачи:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Длительность:</translation>
    </message>
    <message>
        <source>Workday</source>
        <translation>Рабочий день</translation>
    </message>
    <message>
        <source>Recurrence Interval is</source>
        <translation>Интервал повторения:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Время начала:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>По</translation>
    </message>
    <message>
        <source>Calendar:</source>
        <translation>Календарь:</translation>
    </message>
    <message>
        <source>The resource schedule is ignored when scheduling this schedule</source>
        <translation>При планировании этой задачи календарь ресурсов не учитывается</translation>
    </message>
    <message>
        <source>Recurrence Pattern</source>
        <translation>Схема повторения</translation>
    </message>
    <message>
        <source>Recurrence Range</source>
        <translation>Предел повторения</translation>
    </message>
    <message>
        <source>Schedule this task to all calendars</source>
        <translation>Планировать эту задачу во всех календарях</translation>
    </message>
</context>
<context>
    <name>TaskPage</name>
    <message>
        <source>Task</source>
        <translation>Задача</translation>
    </message>
    <message>
        <source>Assign Resource</source>
        <translation>Назначить ресурс</translation>
    </message>
    <message>
        <source>Priority %1</source>
        <translation>Приоритет %1</translation>
    </message>
    <message>
        <source>Milestone</source>
        <translation>Веха</translation>
    </message>
    <message>
        <source>Coexist with a bar chart</source>
        <translation>Вместе с отрезком</translation>
    </message>
    <message>
        <source>Display Critical Path</source>
        <translation>Показать критический путь</translation>
    </message>
    <message>
        <source>Display Delay Tasks</source>
        <translation>Показать задержанные задачи</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Квартал</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Неделя</translation>
    </message>
    <message>
        <source>Workday</source>
        <translation>Рабочий день</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Минута</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Приоритет:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Ход выполнения:</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Дата начала:</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>Дата окончания:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Длительность:</translation>
    </message>
    <message>
        <source>Duplicate task name! &lt;br/&gt;Do you want to continue using duplicate task name?</source>
        <translation>Повторяющееся имя задачи! &lt;br/&gt;Продолжить с повторяющимся именем задачи?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Set Reminders</source>
        <translation>Настроить напоминания</translation>
    </message>
    <message>
        <source>Make sure the front task is complete.</source>
        <translation>Убедитесь, что предшествующая задача завершена.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Tavloplan</source>
        <translation>Tavloplan</translation>
    </message>
    <message>
        <source>Edit Resources</source>
        <translation>Изменить ресурсы</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Ресурс</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Трудозатраты</translation>
    </message>
</context>
<context>
    <name>TextWidget</name>
    <message>
        <source>more Colors</source>
        <translation>Другие цвета</translation>
    </message>
    <message>
        <source>Add text inside</source>
        <translation>Текст внутри</translation>
    </message>
    <message>
        <source>Add text after</source>
        <translation>Текст после</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Полужирный курсив</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Цвет:</translation>
    </message>
</context>
<context>
    <name>ThemeButton</name>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
</context>
<context>
    <name>ThemeWidget</name>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Connector</source>
        <translation>Соединительная линия</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Цвет:</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>Толщина линии:</translation>
    </message>
    <message>
        <source>Rounding Size:</source>
        <translation>Скругление углов:</translation>
    </message>
    <message>
        <source>More Colors</source>
        <translation>Другие цвета</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>Деловая</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Классическая</translation>
    </message>
    <message>
        <source>Dream</source>
        <translation>Мечта</translation>
    </message>
    <message>
        <source>Fleeting Time</source>
        <translation>Быстротечное время</translation>
    </message>
    <message>
        <source>Blues</source>
        <translation>Блюз</translation>
    </message>
    <message>
        <source>Sunny</source>
        <translation>Солнечная</translation>
    </message>
    <message>
        <source>Lively</source>
        <translation>Живая</translation>
    </message>
    <message>
        <source>Grace</source>
        <translation>Изящество</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>Software Update Notice</source>
        <translation>Уведомление об обновлении программы</translation>
    </message>
    <message>
        <source>A new version of Tavlo Sketch (V%1) is available.Vew&lt;a href = &quot;%2&quot;&gt;version history&lt;/a&gt;.</source>
        <translation>Доступна новая версия Tavlo Sketch (V%1). См. &lt;a href = &quot;%2&quot;&gt;журнал версий&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Обновить сейчас</translation>
    </message>
</context>
<context>
    <name>WaterMarkDialog</name>
    <message>
        <source>No watermark</source>
        <translation>Без подложки</translation>
    </message>
    <message>
        <source>Picture watermark</source>
        <translation>Рисунок</translation>
    </message>
    <message>
        <source>Text watermark</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Select picture...</source>
        <translation>Выбрать рисунок...</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Масштаб:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Оттенки серого</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Текст:</translation>
    </message>
    <message>
        <source>ASAP</source>
        <translation>СРОЧНО</translation>
    </message>
    <message>
        <source>CONFIDENTIAL</source>
        <translation>КОНФИДЕНЦИАЛЬНО</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>КОПИЯ</translation>
    </message>
    <message>
        <source>DONOTCOPY</source>
        <translation>НЕ КОПИРОВАТЬ</translation>
    </message>
    <message>
        <source>DRAFT</source>
        <translation>ЧЕРНОВИК</translation>
    </message>
    <message>
        <source>ORIGINAL</source>
        <translation>ОРИГИНАЛ</translation>
    </message>
    <message>
        <source>PERSONAL</source>
        <translation>ЛИЧНОЕ</translation>
    </message>
    <message>
        <source>SAMPLE</source>
        <translation>ОБРАЗЕЦ</translation>
    </message>
    <message>
        <source>TOPSECREF</source>
        <translation>СОВЕРШЕННО СЕКРЕТНО</translation>
    </message>
    <message>
        <source>URGENT</source>
        <translation>НЕОТЛОЖНО</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Цвет:</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>Выбрать цвет</translation>
    </message>
    <message>
        <source>Semitransparent</source>
        <translation>Полупрозрачный</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>По горизонтали</translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation>По диагонали</translation>
    </message>
    <message>
        <source>more Colors</source>
        <translation>Другие цвета</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Select Picture</source>
        <translation>Выбор рисунка</translation>
    </message>
    <message>
        <source>Watermark (*.png *.jpg *.bmp *.jpeg)</source>
        <translation>Подложка (*.png *.jpg *.bmp *.jpeg)</translation>
    </message>
</context>
<context>
    <name>WordDialog</name>
    <message>
        <source>Quillfern Tavloplan Map Word</source>
        <translation>Сопоставление Quillfern Tavloplan с Word</translation>
    </message>
    <message>
        <source>Word Map Quillfern Tavloplan</source>
        <translation>Сопоставление Word с Quillfern Tavloplan</translation>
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
        <translation>Нет проекта или имени файла для экспорта.</translation>
    </message>
    <message>
        <source>The project has more rows than an Excel 97-2003 worksheet holds (65,535). Save it as an Excel workbook (.xlsx) instead.</source>
        <translation>В проекте больше строк, чем вмещает лист Excel 97-2003 (65 535). Сохраните его как книгу Excel (.xlsx).</translation>
    </message>
    <message>
        <source>The sheet &quot;%1&quot; could not be added to the workbook.</source>
        <translation>Не удалось добавить лист «%1» в книгу.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>Не удалось записать файл «%1».</translation>
    </message>
    <message>
        <source>The task of %1</source>
        <translation>Задача уровня %1</translation>
    </message>
    <message>
        <source>Predecessors</source>
        <translation>Предшественники</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file that can be read.</source>
        <translation>«%1» — это не файл, который можно прочитать.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read as an Excel 97-2003 workbook (.xls): it is missing or damaged.</source>
        <translation>Не удалось прочитать файл «%1» как книгу Excel 97-2003 (.xls): он отсутствует или поврежден.</translation>
    </message>
    <message>
        <source>There is no file to open.</source>
        <translation>Нет файла для открытия.</translation>
    </message>
    <message>
        <source>There is no project or no file to import.</source>
        <translation>Нет проекта или файла для импорта.</translation>
    </message>
</context>
<context>
    <name>XLSXDataEngine</name>
    <message>
        <source>There is no project or no folder to export to.</source>
        <translation>Нет проекта или папки для экспорта.</translation>
    </message>
    <message>
        <source>The workbook could not be written into &quot;%1&quot;.</source>
        <translation>Не удалось записать книгу в «%1».</translation>
    </message>
    <message>
        <source>The part %1 of &quot;%2&quot; cannot be read: it is damaged, is no XML text, or unpacks to more than the %3 MiB this import reads from one workbook.</source>
        <translation>Не удается прочитать часть %1 файла «%2»: она повреждена, не является текстом XML или при распаковке превышает %3 МиБ, которые этот импорт читает из одной книги.</translation>
    </message>
    <message>
        <source>The part %1 of &quot;%2&quot; holds a value or text longer than the %3 MiB this import reads as one, or a tag of more than %4 attributes.</source>
        <translation>Часть %1 файла «%2» содержит значение или текст длиннее %3 МиБ, которые этот импорт читает за раз, или тег с более чем %4 атрибутами.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not an Excel workbook (.xlsx): it is missing, damaged, or has no workbook part.</source>
        <translation>Файл «%1» не является книгой Excel (.xlsx): он отсутствует, поврежден или в нем нет части книги.</translation>
    </message>
    <message>
        <source>The workbook part of &quot;%1&quot; cannot be read: %2</source>
        <translation>Не удается прочитать часть книги «%1»: %2</translation>
    </message>
    <message>
        <source>The workbook relationships of &quot;%1&quot; cannot be read: %2</source>
        <translation>Не удается прочитать связи книги «%1»: %2</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; names a worksheet that it does not hold.</source>
        <translation>Книга «%1» ссылается на лист, которого в ней нет.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; names a part outside its package.</source>
        <translation>Книга «%1» ссылается на часть вне своего пакета.</translation>
    </message>
    <message>
        <source>The shared strings of &quot;%1&quot; cannot be read: %2</source>
        <translation>Не удается прочитать общие строки «%1»: %2</translation>
    </message>
    <message>
        <source>The worksheet %1 of &quot;%2&quot; is missing.</source>
        <translation>Лист %1 книги «%2» отсутствует.</translation>
    </message>
    <message>
        <source>a row number out of range</source>
        <translation>номер строки вне допустимого диапазона</translation>
    </message>
    <message>
        <source>more text in its cells than this import reads from a workbook of its size</source>
        <translation>в ячейках больше текста, чем этот импорт читает из книги такого размера</translation>
    </message>
    <message>
        <source>more than %1 cells, beyond what this import reads</source>
        <translation>более %1 ячеек — больше, чем читает этот импорт</translation>
    </message>
    <message>
        <source>The worksheet %1 of &quot;%2&quot; cannot be read: %3</source>
        <translation>Не удается прочитать лист %1 книги «%2»: %3</translation>
    </message>
    <message>
        <source>There is no project to import into.</source>
        <translation>Нет проекта для импорта.</translation>
    </message>
    <message>
        <source>document type declarations are not accepted</source>
        <translation>объявления типа документа не принимаются</translation>
    </message>
    <message>
        <source>more than %1 namespace declarations in scope, where workbooks declare a handful</source>
        <translation>более %1 объявлений пространств имен в области действия, тогда как книги объявляют лишь несколько</translation>
    </message>
    <message>
        <source>The part %1 of &quot;%2&quot; cannot be read: %3</source>
        <translation>Не удается прочитать часть %1 файла «%2»: %3</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; is damaged: it names the part %2, which is missing from its archive.</source>
        <translation>Книга «%1» повреждена: она называет часть %2, которой нет в ее архиве.</translation>
    </message>
    <message>
        <source>The styles of &quot;%1&quot; cannot be read: %2</source>
        <translation>Не удается прочитать стили «%1»: %2</translation>
    </message>
    <message>
        <source>the cell %1%2 refers to shared string %3, which the workbook does not hold (it holds %4): the file is damaged</source>
        <translation>ячейка %1%2 ссылается на общую строку %3, которой нет в книге (в ней %4): файл поврежден</translation>
    </message>
    <message>
        <source>elements nested more than %1 levels deep, where workbooks nest a handful</source>
        <translation>элементы вложены глубже %1 уровней, тогда как в книгах вложенность — лишь несколько уровней</translation>
    </message>
    <message>
        <source>The part %1 of &quot;%2&quot; unpacks to more than %3 plus %4 bytes for each byte it is packed in and %5 for each element it holds, the most a part may unpack to.</source>
        <translation>Часть %1 файла «%2» распаковывается в более чем %3 плюс %4 байт на каждый сжатый байт и %5 на каждый содержащийся элемент — больше, чем допускается для части.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutTavloDialog</name>
    <message>
        <source>About Quillfern Tavloplan</source>
        <translation>Acerca de Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Release Date: </source>
        <translation>Fecha de publicación: </translation>
    </message>
    <message>
        <source>Product Home:</source>
        <translation>Página del producto:</translation>
    </message>
    <message>
        <source>Support Email:</source>
        <translation>Correo de soporte:</translation>
    </message>
    <message>
        <source>For more information, please visit:</source>
        <translation>Para más información, visite:</translation>
    </message>
    <message>
        <source>Copyright © 2021-%1 Quillfern. All rights reserved.</source>
        <translation>Copyright © 2021-%1 Quillfern. Todos los derechos reservados.</translation>
    </message>
</context>
<context>
    <name>Baseline</name>
    <message>
        <source>Complete project</source>
        <translation>Proyecto completo</translation>
    </message>
    <message>
        <source>Selected task</source>
        <translation>Tarea seleccionada</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Ámbito:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Baseline</source>
        <translation>Línea base</translation>
    </message>
    <message>
        <source> (Last saved </source>
        <translation> (guardada por última vez el </translation>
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
        <translation>Tomar color de la pantalla</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ColumnCustomizeDialog</name>
    <message>
        <source>Manage Column</source>
        <translation>Administrar columnas</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizar</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Anular toda la selección</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ColumnMapDialog</name>
    <message>
        <source>Predecessors</source>
        <translation>Predecesoras</translation>
    </message>
    <message>
        <source>From Quillfern Tavloplan:</source>
        <translation>Desde Quillfern Tavloplan:</translation>
    </message>
    <message>
        <source>From %1:</source>
        <translation>Desde %1:</translation>
    </message>
    <message>
        <source>Map to %1:</source>
        <translation>Asignar a %1:</translation>
    </message>
    <message>
        <source>Map to Quillfern Tavloplan:</source>
        <translation>Asignar a Quillfern Tavloplan:</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>Modificar asignación</translation>
    </message>
    <message>
        <source>Already exists in this map.&lt;br&gt; Are you sure you want to modify it?</source>
        <translation>Ya existe en esta asignación.&lt;br&gt; ¿Seguro que desea modificarla?</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Must map at least ID, Task, Start, Finish columns!</source>
        <translation>Debe asignar al menos las columnas Id, Tarea, Comienzo y Fin.</translation>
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
        <translation>Los intervalos de tiempo se superponen; cambie el intervalo.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
</context>
<context>
    <name>DockTitleBar</name>
    <message>
        <source>Show Pannel</source>
        <translation>Mostrar panel</translation>
    </message>
    <message>
        <source>Hide Pannel</source>
        <translation>Ocultar panel</translation>
    </message>
</context>
<context>
    <name>DurationText</name>
    <message>
        <source>&quot;%1&quot; is not a duration. Type a number, such as 3.</source>
        <translation>«%1» no es una duración. Escriba un número, por ejemplo 3.</translation>
    </message>
    <message>
        <source>A duration cannot be negative.</source>
        <translation>Una duración no puede ser negativa.</translation>
    </message>
    <message>
        <source>A duration can be at most %1 %2.</source>
        <translation>Una duración puede ser como máximo de %1 %2.</translation>
    </message>
</context>
<context>
    <name>ExcelDialog</name>
    <message>
        <source>Quillfern Tavloplan Map Excel</source>
        <translation>Asignar Quillfern Tavloplan a Excel</translation>
    </message>
    <message>
        <source>Excel Map Quillfern Tavloplan</source>
        <translation>Asignar Excel a Quillfern Tavloplan</translation>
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
        <translation>Los intervalos de fechas se superponen; cambie el intervalo.</translation>
    </message>
</context>
<context>
    <name>ExternalOpener</name>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>El archivo «%1» no existe.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a program and will not be run. Open the folder that holds it?</source>
        <translation>«%1» es un programa y no se ejecutará. ¿Abrir la carpeta que lo contiene?</translation>
    </message>
    <message>
        <source>The address is not valid.</source>
        <translation>La dirección no es válida.</translation>
    </message>
    <message>
        <source>Addresses of the kind &quot;%1&quot; are not opened.</source>
        <translation>Las direcciones del tipo «%1» no se abren.</translation>
    </message>
    <message>
        <source>No program on this computer could open &quot;%1&quot;.</source>
        <translation>Ningún programa de este equipo pudo abrir «%1».</translation>
    </message>
</context>
<context>
    <name>FileRecoveryDialog</name>
    <message>
        <source>File recovery</source>
        <translation>Recuperación de archivos</translation>
    </message>
    <message>
        <source>Quillfern Tavloplan terminated abnormally. The following files have been recovered.</source>
        <translation>Quillfern Tavloplan se cerró de forma inesperada. Se han recuperado los siguientes archivos.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Quillfern Tavloplan has automatically recovered the following files. Save the ones you wish to keep.&lt;/p&gt;                                &lt;p&gt;Available files:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Quillfern Tavloplan ha recuperado automáticamente los siguientes archivos. Guarde los que desee conservar.&lt;/p&gt;                                &lt;p&gt;Archivos disponibles:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>No seleccionar ninguno</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Delete Recovery Files</source>
        <translation>Eliminar archivos recuperados</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>¿Seguro que desea eliminar el archivo?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the files?</source>
        <translation>¿Seguro que desea eliminar todos los archivos?</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>Quillfern Tavloplan XML Files (*.tlpx)</source>
        <translation>Archivos XML de Quillfern Tavloplan (*.tlpx)</translation>
    </message>
    <message>
        <source>Adobe PDF(*.pdf)</source>
        <translation>Adobe PDF(*.pdf)</translation>
    </message>
    <message>
        <source>PDF Format(*.pdf)</source>
        <translation>Formato PDF(*.pdf)</translation>
    </message>
    <message>
        <source>Excel Format(*.xlsx)</source>
        <translation>Formato Excel(*.xlsx)</translation>
    </message>
    <message>
        <source>Excel Format(*.xls)</source>
        <translation>Formato Excel(*.xls)</translation>
    </message>
    <message>
        <source>Microsoft Project XML Files (*.xml)</source>
        <translation>Archivos XML de Microsoft Project (*.xml)</translation>
    </message>
    <message>
        <source>Microsoft Project(*.mpp)</source>
        <translation>Microsoft Project(*.mpp)</translation>
    </message>
    <message>
        <source>Word Format(*.docx)</source>
        <translation>Formato Word(*.docx)</translation>
    </message>
</context>
<context>
    <name>FindReplaceDialog</name>
    <message>
        <source>Find &amp; Replace</source>
        <translation>Buscar y reemplazar</translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation>Reemplazar con:</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Coincidir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Whole words only</source>
        <translation>Solo palabras completas</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Buscar anterior</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Reemplazar todo</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Columnas:</translation>
    </message>
    <message>
        <source>All Columns</source>
        <translation>Todas las columnas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Set Reminders</source>
        <translation>Establecer avisos</translation>
    </message>
    <message>
        <source>Make sure the front task is complete.</source>
        <translation>Compruebe que la tarea anterior esté terminada.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>We&apos;re finished searching the page.</source>
        <translation>Se ha terminado de buscar en la página.</translation>
    </message>
    <message>
        <source>Could not find what you are looking for!</source>
        <translation>No se encontró lo que busca.</translation>
    </message>
    <message>
        <source>Can&apos;t find what you want to replace!</source>
        <translation>No se encontró el texto que desea reemplazar.</translation>
    </message>
</context>
<context>
    <name>GalleryItemColor</name>
    <message>
        <source>Dark Red</source>
        <translation>Rojo oscuro</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation>Verde claro</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Azul claro</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Azul oscuro</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
</context>
<context>
    <name>GanttGraphicsView</name>
    <message>
        <source>Show Today Line</source>
        <translation>Mostrar línea de hoy</translation>
    </message>
    <message>
        <source>Roll To Today</source>
        <translation>Desplazarse hasta hoy</translation>
    </message>
    <message>
        <source>Roll To Selected</source>
        <translation>Desplazarse a la selección</translation>
    </message>
    <message>
        <source>Cancel Split</source>
        <translation>Cancelar división</translation>
    </message>
    <message>
        <source>Tavloplan</source>
        <translation>Tavloplan</translation>
    </message>
    <message>
        <source>Make sure the front task is complete.</source>
        <translation>Compruebe que la tarea anterior esté terminada.</translation>
    </message>
    <message>
        <source>Task: </source>
        <translation>Tarea: </translation>
    </message>
    <message>
        <source>Finish: </source>
        <translation>Fin: </translation>
    </message>
    <message>
        <source>Task:</source>
        <translation>Tarea:</translation>
    </message>
    <message>
        <source>Split Duration:</source>
        <translation>Duración de la parte:</translation>
    </message>
    <message>
        <source>The Total Duration:</source>
        <translation>Duración total:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Progreso:</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Prioridad:</translation>
    </message>
    <message>
        <source>Resources:</source>
        <translation>Recursos:</translation>
    </message>
    <message>
        <source>Percentage Complete:</source>
        <translation>% completado:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>Finish:</source>
        <translation>Fin:</translation>
    </message>
</context>
<context>
    <name>GanttOptionWidget</name>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Trimestre</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Working Hours</source>
        <translation>Horario laboral</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Nonworking</source>
        <translation>No laborable</translation>
    </message>
    <message>
        <source>Please select an exception day you have set from the following list first.</source>
        <translation>Seleccione primero en la lista siguiente un día de excepción que haya definido.</translation>
    </message>
    <message>
        <source>Describe</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Comienzo</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Day working time table:</source>
        <translation>Horario laboral de cada día:</translation>
    </message>
    <message>
        <source>Exception day table:</source>
        <translation>Días de excepción:</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Report Title Color:</source>
        <translation>Color del título de los informes:</translation>
    </message>
    <message>
        <source>Auto Progress:</source>
        <translation>Progreso automático:</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>Formato de fecha:</translation>
    </message>
    <message>
        <source>Major Unit:</source>
        <translation>Unidad principal:</translation>
    </message>
    <message>
        <source>Minor Unit:</source>
        <translation>Unidad secundaria:</translation>
    </message>
    <message>
        <source>Show Specific Time</source>
        <translation>Mostrar la hora</translation>
    </message>
    <message>
        <source>The progress is automatically set to the current time, causing the progress you set to be invalid and cannot be saved. &lt;br/&gt;Are you sure to do this?</source>
        <translation>El progreso se ajustará automáticamente a la fecha actual; el progreso que haya introducido dejará de valer y no podrá guardarse. &lt;br/&gt;¿Seguro que desea hacerlo?</translation>
    </message>
    <message>
        <source>Progress is not automatically set, you can set the progress value according to the project progress. &lt;br/&gt;Are you sure to do this?</source>
        <translation>El progreso ya no se ajustará automáticamente; podrá introducir su valor según el avance del proyecto. &lt;br/&gt;¿Seguro que desea hacerlo?</translation>
    </message>
    <message>
        <source>Tavloplan</source>
        <translation>Tavloplan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Quillfern Tavloplan</source>
        <translation>Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Please keep at least one working day and one working time period.</source>
        <translation>Conserve al menos un día laborable y un período de trabajo.</translation>
    </message>
</context>
<context>
    <name>GraphicsPage</name>
    <message>
        <source>Export to Graphics</source>
        <translation>Exportar como imagen</translation>
    </message>
    <message>
        <source>Save to the graphics file to make this document available from any computer as image.  BMP, JPEG, PNG, GIF.</source>
        <translation>Guardar en un archivo de imagen para ver este documento como imagen en cualquier equipo. BMP, JPEG, PNG, GIF.</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Format...</source>
        <translation>Formato...</translation>
    </message>
    <message>
        <source>Save to the graphics file to mutiple page tiff file.</source>
        <translation>Guardar en un archivo TIFF de varias páginas.</translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>TIFF Image(*.tif)</source>
        <translation>Imagen TIFF(*.tif)</translation>
    </message>
    <message>
        <source>PNG Image(*.png);;JPEG Image(*.jpg);;Bitmap Image(*.bmp)</source>
        <translation>Imagen PNG(*.png);;Imagen JPEG(*.jpg);;Imagen de mapa de bits(*.bmp)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>TIFF pictures cannot be written: the image format plugins are not installed.</source>
        <translation>No se pueden escribir imágenes TIFF: los complementos de formatos de imagen no están instalados.</translation>
    </message>
    <message>
        <source>Export failed! %1 could not be written.</source>
        <translation>Error al exportar. No se pudo escribir %1.</translation>
    </message>
</context>
<context>
    <name>GtTreeView</name>
    <message>
        <source>Hide Column</source>
        <translation>Ocultar columna</translation>
    </message>
    <message>
        <source>Manage Column</source>
        <translation>Administrar columnas</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Agregar tarea</translation>
    </message>
    <message>
        <source>Insert Task</source>
        <translation>Insertar tarea</translation>
    </message>
    <message>
        <source>Add Sub Task</source>
        <translation>Agregar subtarea</translation>
    </message>
    <message>
        <source>Remove Task</source>
        <translation>Quitar tarea</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>Disminuir sangría</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>Aumentar sangría</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Expandir todo</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Contraer todo</translation>
    </message>
    <message>
        <source>Roll To Selected</source>
        <translation>Desplazarse a la selección</translation>
    </message>
    <message>
        <source>Milestone</source>
        <translation>Hito</translation>
    </message>
    <message>
        <source>Insert Hyperlink</source>
        <translation>Insertar hipervínculo</translation>
    </message>
    <message>
        <source>Edit Resources</source>
        <translation>Editar recursos</translation>
    </message>
    <message>
        <source>Tavloplan</source>
        <translation>Tavloplan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Duplicate task name! &lt;br/&gt;Do you want to continue using duplicate task name?</source>
        <translation>Nombre de tarea duplicado. &lt;br/&gt;¿Desea seguir usando el nombre de tarea duplicado?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Make sure the front task is complete.</source>
        <translation>Compruebe que la tarea anterior esté terminada.</translation>
    </message>
</context>
<context>
    <name>HyperLinkPage</name>
    <message>
        <source>Hyperlink</source>
        <translation>Hipervínculo</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Task:</source>
        <translation>Tarea:</translation>
    </message>
    <message>
        <source>Relative Path</source>
        <translation>Ruta relativa</translation>
    </message>
    <message>
        <source>Absolute Path</source>
        <translation>Ruta absoluta</translation>
    </message>
    <message>
        <source>Path Save:</source>
        <translation>Guardar ruta como:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Current Document</source>
        <translation>Documento actual</translation>
    </message>
    <message>
        <source>File or application</source>
        <translation>Archivo o aplicación</translation>
    </message>
    <message>
        <source>Internet address</source>
        <translation>Dirección de Internet</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir directorio</translation>
    </message>
    <message>
        <source>Hyperlink File</source>
        <translation>Archivo del hipervínculo</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>The %1 no task</source>
        <translation>El hipervínculo «%1» no tiene tarea</translation>
    </message>
    <message>
        <source>The %1 address is empty</source>
        <translation>La dirección del hipervínculo «%1» está vacía</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ImportMpp</name>
    <message>
        <source>The converter for Microsoft Project (.mpp) files is not installed.</source>
        <translation>El conversor de archivos de Microsoft Project (.mpp) no está instalado.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be found.</source>
        <translation>No se encontró el archivo «%1».</translation>
    </message>
    <message>
        <source>The temporary folder could not be used.</source>
        <translation>No se pudo usar la carpeta temporal.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be converted.</source>
        <translation>No se pudo convertir el archivo «%1».</translation>
    </message>
    <message>
        <source>The converted file of &quot;%1&quot; could not be read.</source>
        <translation>No se pudo leer el archivo convertido de «%1».</translation>
    </message>
</context>
<context>
    <name>ItemDelegate</name>
    <message>
        <source>Link</source>
        <translation>Vincular</translation>
    </message>
    <message>
        <source>Link error!</source>
        <translation>Error de vínculo.</translation>
    </message>
</context>
<context>
    <name>LinkPage</name>
    <message>
        <source>ID</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Lag</source>
        <translation>Posposición</translation>
    </message>
    <message>
        <source>Predecessors</source>
        <translation>Predecesoras</translation>
    </message>
    <message>
        <source>Successors</source>
        <translation>Sucesoras</translation>
    </message>
    <message>
        <source>No selected task.</source>
        <translation>No hay ninguna tarea seleccionada.</translation>
    </message>
</context>
<context>
    <name>LoadingDialog</name>
    <message>
        <source>Importing the Microsoft Project file...</source>
        <translation>Importando el archivo de Microsoft Project...</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Sign In</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Account sign in</source>
        <translation>Inicio de sesión en la cuenta</translation>
    </message>
    <message>
        <source>Email Account</source>
        <translation>Cuenta de correo</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Recordar contraseña</translation>
    </message>
    <message>
        <source>Lost password</source>
        <translation>He olvidado la contraseña</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Registrarse</translation>
    </message>
    <message>
        <source>Sign In . . . </source>
        <translation>Iniciando sesión . . . </translation>
    </message>
    <message>
        <source>Account can not be empty.</source>
        <translation>La cuenta no puede estar vacía.</translation>
    </message>
    <message>
        <source>Password can not be empty.</source>
        <translation>La contraseña no puede estar vacía.</translation>
    </message>
    <message>
        <source>Account or password input error.</source>
        <translation>La cuenta o la contraseña no son correctas.</translation>
    </message>
    <message>
        <source>Account format error.</source>
        <translation>El formato de la cuenta no es correcto.</translation>
    </message>
    <message>
        <source>The network request error.</source>
        <translation>Error en la solicitud de red.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Error desconocido.</translation>
    </message>
    <message>
        <source>Please enter the previous account number.</source>
        <translation>Introduzca el número de cuenta anterior.</translation>
    </message>
    <message>
        <source>Sending email...</source>
        <translation>Enviando correo...</translation>
    </message>
    <message>
        <source>Sent email failed.</source>
        <translation>No se pudo enviar el correo.</translation>
    </message>
    <message>
        <source>Sent email successfully.</source>
        <translation>El correo se ha enviado.</translation>
    </message>
    <message>
        <source>Sign in timed out.</source>
        <translation>Se agotó el tiempo de inicio de sesión.</translation>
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
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>No se pudo abrir el archivo.</translation>
    </message>
    <message>
        <source>Welcome to Quillfern Tavloplan</source>
        <translation>Bienvenido a Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Browse local file</source>
        <translation>Buscar archivo local</translation>
    </message>
    <message>
        <source>Recent Folders</source>
        <translation>Carpetas recientes</translation>
    </message>
    <message>
        <source>No recent folders yet. The folders of the projects you open and save are listed here.</source>
        <translation>Aún no hay carpetas recientes. Aquí aparecen las carpetas de los proyectos que abre y guarda.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Click here to see everything&lt;br /&gt;you can do with your document&lt;br /&gt;                                  including saving, printing or&lt;br /&gt;sharing it with others</source>
        <translation>Haga clic aquí para ver todo&lt;br /&gt;lo que puede hacer con su documento,&lt;br /&gt;                                  como guardarlo, imprimirlo o&lt;br /&gt;compartirlo con otras personas</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Close Document</source>
        <translation>Cerrar documento</translation>
    </message>
    <message>
        <source>No documents</source>
        <translation>No hay documentos</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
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
        <translation>Anclar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Local Document</source>
        <translation>Documento local</translation>
    </message>
    <message>
        <source>No recent projects yet. Open one from Local Document, or start one with New.</source>
        <translation>Aún no hay proyectos recientes. Abra uno desde Documento local o cree uno con Nuevo.</translation>
    </message>
    <message>
        <source>This document doesn&apos;t exist.</source>
        <translation>Este documento no existe.</translation>
    </message>
    <message>
        <source>This file has format error.</source>
        <translation>Este archivo tiene un error de formato.</translation>
    </message>
    <message>
        <source>Quillfern Tavloplan File</source>
        <translation>Archivo de Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Importar archivo</translation>
    </message>
    <message>
        <source>Import Microsoft Project</source>
        <translation>Importar Microsoft Project</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Microsoft Project File</source>
        <translation>Archivo de Microsoft Project</translation>
    </message>
    <message>
        <source>Import Project &lt;br /&gt;Convert Project file into tavlo file then open it.</source>
        <translation>Importar proyecto &lt;br /&gt;Convertir el archivo de Project en un archivo de Tavlo y abrirlo.</translation>
    </message>
    <message>
        <source>Importing the Microsoft Project file</source>
        <translation>Importando el archivo de Microsoft Project</translation>
    </message>
    <message>
        <source>too large for the memory available</source>
        <translation>demasiado grande para la memoria disponible</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Undo levels:</source>
        <translation>Niveles de deshacer:</translation>
    </message>
    <message>
        <source>Recently used file list:</source>
        <translation>Lista de archivos usados recientemente:</translation>
    </message>
    <message>
        <source>entries</source>
        <translation>entradas</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Save auto recover:</source>
        <translation>Guardar información de autorrecuperación:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Export a file name to a printed page or PDF</source>
        <translation>Imprimir el nombre del archivo en la página impresa o el PDF</translation>
    </message>
    <message>
        <source>Move the task and don&apos;t change the delay time</source>
        <translation>Mover la tarea sin cambiar el tiempo de posposición</translation>
    </message>
    <message>
        <source>Keep the time interval between linked tasks unchanged</source>
        <translation>Mantener el intervalo entre tareas vinculadas</translation>
    </message>
    <message>
        <source>Default date format:</source>
        <translation>Formato de fecha predeterminado:</translation>
    </message>
    <message>
        <source>Default currency unit:</source>
        <translation>Moneda predeterminada:</translation>
    </message>
    <message>
        <source>Change software language:</source>
        <translation>Cambiar el idioma del programa:</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nuevo proyecto</translation>
    </message>
    <message>
        <source>Create from an Excel workbook</source>
        <translation>Crear a partir de un libro de Excel</translation>
    </message>
    <message>
        <source>Preparation of annual Report</source>
        <translation>Preparación del informe anual</translation>
    </message>
    <message>
        <source>Create a budget</source>
        <translation>Elaborar un presupuesto</translation>
    </message>
    <message>
        <source>Simple project plan</source>
        <translation>Plan de proyecto sencillo</translation>
    </message>
    <message>
        <source>Marketing activity plan</source>
        <translation>Plan de actividades de marketing</translation>
    </message>
    <message>
        <source>Merger acquisition evaluation</source>
        <translation>Evaluación de fusiones y adquisiciones</translation>
    </message>
    <message>
        <source>Customer service</source>
        <translation>Atención al cliente</translation>
    </message>
    <message>
        <source>SOX consistency and technology</source>
        <translation>Cumplimiento de SOX y tecnología</translation>
    </message>
    <message>
        <source>Classic Template</source>
        <translation>Plantilla clásica</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Tavloplan</source>
        <translation>Tavloplan</translation>
    </message>
    <message>
        <source>Do you want to save %1?</source>
        <translation>¿Desea guardar %1?</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Recently Used Colors</source>
        <translation>Colores usados recientemente</translation>
    </message>
    <message>
        <source>Standard Colors</source>
        <translation>Colores estándar</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Color de relleno</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Color de fuente</translation>
    </message>
    <message>
        <source>No Colors</source>
        <translation>Sin color</translation>
    </message>
    <message>
        <source>More Colors</source>
        <translation>Más colores</translation>
    </message>
    <message>
        <source>Set Reminders</source>
        <translation>Establecer avisos</translation>
    </message>
    <message>
        <source>Make sure the front task is complete.</source>
        <translation>Compruebe que la tarea anterior esté terminada.</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tarea</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Vincular</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Export Quillfern Tavloplan</source>
        <translation>Exportar Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Export failed! %1 could not be written.</source>
        <translation>Error al exportar. No se pudo escribir %1.</translation>
    </message>
    <message>
        <source>Customize Watermark...</source>
        <translation>Marca de agua personalizada...</translation>
    </message>
    <message>
        <source>Remove Watermark...</source>
        <translation>Quitar marca de agua...</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>no encontrado</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>sin permiso</translation>
    </message>
    <message>
        <source>name too long</source>
        <translation>nombre demasiado largo</translation>
    </message>
    <message>
        <source>a loop of links</source>
        <translation>un bucle de vínculos</translation>
    </message>
    <message>
        <source>name not valid UTF-8</source>
        <translation>nombre no válido en UTF-8</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>unknown type</source>
        <translation>tipo desconocido</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>demasiado grande</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>dañado</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizar</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... y %1 más</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>Plus font size.</source>
        <translation>Aumentar el tamaño de fuente.</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Disminuir</translation>
    </message>
    <message>
        <source>Minus font size.</source>
        <translation>Disminuir el tamaño de fuente.</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>Draw a line through the middle of the selected text.</source>
        <translation>Trazar una línea por el centro del texto seleccionado.</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Make the selected text bold.</source>
        <translation>Poner en negrita el texto seleccionado.</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Italicize the selected text.</source>
        <translation>Poner en cursiva el texto seleccionado.</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Underline the selected text.</source>
        <translation>Subrayar el texto seleccionado.</translation>
    </message>
    <message>
        <source>Hex = {%1}</source>
        <translation>Hex = {%1}</translation>
    </message>
    <message>
        <source>Default theme</source>
        <translation>Tema predeterminado</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>Review the online video tutorial.</source>
        <translation>Ver el tutorial en vídeo en línea.</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>Frequently Asked Questions.</source>
        <translation>Preguntas más frecuentes.</translation>
    </message>
    <message>
        <source>Shortcut Key</source>
        <translation>Métodos abreviados</translation>
    </message>
    <message>
        <source>Shortcut Key Assist.</source>
        <translation>Ayuda sobre los métodos abreviados de teclado.</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Página principal</translation>
    </message>
    <message>
        <source>Visit Quillfern Tavloplan home page to learn more information.</source>
        <translation>Visite la página principal de Quillfern Tavloplan para obtener más información.</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contacte con nosotros</translation>
    </message>
    <message>
        <source>Contact Quillfern Tavloplan support team to get more help via email.</source>
        <translation>Contacte por correo con el equipo de soporte de Quillfern Tavloplan para obtener más ayuda.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright.</source>
        <translation>Mostrar información del programa, número de versión y copyright.</translation>
    </message>
    <message>
        <source>Gantt</source>
        <translation>Gantt</translation>
    </message>
    <message>
        <source>Gantt Chart</source>
        <translation>Diagrama de Gantt</translation>
    </message>
    <message>
        <source>Resource Status</source>
        <translation>Estado de los recursos</translation>
    </message>
    <message>
        <source>Working Calendar</source>
        <translation>Calendario laboral</translation>
    </message>
    <message>
        <source>Switch to Gantt Chart.&lt;br/&gt;&lt;br/&gt;Click the arrow to select a different view.</source>
        <translation>Cambiar al diagrama de Gantt.&lt;br/&gt;&lt;br/&gt;Haga clic en la flecha para elegir otra vista.</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>Portapapeles</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the clipboard.</source>
        <translation>Cortar la selección y ponerla en el Portapapeles.</translation>
    </message>
    <message>
        <source>Patse</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Insert clipboard contents.</source>
        <translation>Insertar el contenido del Portapapeles.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy the selection and put in on the clipboard.</source>
        <translation>Copiar la selección y ponerla en el Portapapeles.</translation>
    </message>
    <message>
        <source>Form Brush</source>
        <translation>Copiar formato</translation>
    </message>
    <message>
        <source>Copy the selected content format and apply it to another.</source>
        <translation>Copiar el formato del contenido seleccionado y aplicarlo a otro.</translation>
    </message>
    <message>
        <source>Format Font</source>
        <translation>Formato de fuente</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Agregar tarea</translation>
    </message>
    <message>
        <source>(Shift+Enter)Add a new task at the end.</source>
        <translation>(Mayús+Entrar) Agregar una tarea nueva al final.</translation>
    </message>
    <message>
        <source>Add Sub Task</source>
        <translation>Agregar subtarea</translation>
    </message>
    <message>
        <source>(Ctrl + Enter)Add a new sub task below the selected task, one level lower than the selected task.</source>
        <translation>(Ctrl + Entrar) Agregar una subtarea nueva bajo la tarea seleccionada, un nivel por debajo de ella.</translation>
    </message>
    <message>
        <source>Take a snapshot of the schedule that contains information about tasks, resources, and assignments.&lt;br/&gt;&lt;br/&gt;Compare multiple baselines to see trends in your project.</source>
        <translation>Tomar una instantánea de la programación con la información de tareas, recursos y asignaciones.&lt;br/&gt;&lt;br/&gt;Compare varias líneas base para ver la evolución de su proyecto.</translation>
    </message>
    <message>
        <source>Set Baseline</source>
        <translation>Establecer línea base</translation>
    </message>
    <message>
        <source>Remove baseline</source>
        <translation>Quitar línea base</translation>
    </message>
    <message>
        <source>Delete the previously set baseline.</source>
        <translation>Eliminar la línea base establecida anteriormente.</translation>
    </message>
    <message>
        <source>Milestone</source>
        <translation>Hito</translation>
    </message>
    <message>
        <source>The milestone task is used to mark events in the project with a duration of zero.</source>
        <translation>Un hito marca un acontecimiento del proyecto y tiene duración cero.</translation>
    </message>
    <message>
        <source>Periodicity Task</source>
        <translation>Tarea periódica</translation>
    </message>
    <message>
        <source>Insert tasks that occur periodically during project implementation.&lt;br/&gt;&lt;br/&gt;For example, you could define weekly status meetings as repetitive tasks</source>
        <translation>Insertar tareas que se repiten periódicamente durante el proyecto.&lt;br/&gt;&lt;br/&gt;Por ejemplo, puede definir las reuniones semanales de seguimiento como tareas periódicas</translation>
    </message>
    <message>
        <source>Insert Hyperlink</source>
        <translation>Insertar hipervínculo</translation>
    </message>
    <message>
        <source>Insert a link to a task for quick access to webpage, file or folder. &lt;br /&gt;                                      &lt;br /&gt; Hyperlink can also take you to a certain topic.</source>
        <translation>Insertar un vínculo en una tarea para acceder rápidamente a una página web, un archivo o una carpeta. &lt;br /&gt;                                      &lt;br /&gt; Un hipervínculo también puede llevarle a un tema concreto.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Outdent Task</source>
        <translation>Disminuir sangría</translation>
    </message>
    <message>
        <source>(Ctrl + Left)Outdent task, which may become a summary task.</source>
        <translation>(Ctrl + Izquierda) Disminuir la sangría de la tarea, que puede pasar a ser una tarea de resumen.</translation>
    </message>
    <message>
        <source>Indent Task</source>
        <translation>Aumentar sangría</translation>
    </message>
    <message>
        <source>(Ctrl + Right)Indent task, this task becomes a subtask of the previous task.</source>
        <translation>(Ctrl + Derecha) Aumentar la sangría de la tarea, que pasa a ser subtarea de la tarea anterior.</translation>
    </message>
    <message>
        <source>Split Task</source>
        <translation>Dividir tarea</translation>
    </message>
    <message>
        <source>If you need to complete a task on a different date, you can split the task.&lt;br/&gt;&lt;br/&gt;Click split tasks, and then click the task bar chart that you want to split.You can then drag the split section to the new date.</source>
        <translation>Si necesita realizar una tarea en fechas distintas, puede dividirla.&lt;br/&gt;&lt;br/&gt;Haga clic en Dividir tarea y luego en la barra de la tarea que desea dividir. Después puede arrastrar la parte dividida a la nueva fecha.</translation>
    </message>
    <message>
        <source>Select at least two tasks to link.</source>
        <translation>Seleccione al menos dos tareas para vincularlas.</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Desvincular</translation>
    </message>
    <message>
        <source>Unlink select tasks.</source>
        <translation>Desvincular las tareas seleccionadas.</translation>
    </message>
    <message>
        <source>Insert Task</source>
        <translation>Insertar tarea</translation>
    </message>
    <message>
        <source>Remove Task</source>
        <translation>Quitar tarea</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ir a la selección</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>Working Hours</source>
        <translation>Horario laboral</translation>
    </message>
    <message>
        <source>Change working hours, add exception day, time format, etc.</source>
        <translation>Cambiar el horario laboral, agregar días de excepción, el formato de hora, etc.</translation>
    </message>
    <message>
        <source>Scroll to task</source>
        <translation>Ir a la tarea</translation>
    </message>
    <message>
        <source>Move to the area on the view containing the task bar for the selected item.</source>
        <translation>Llevar la vista a la zona donde está la barra de la tarea seleccionada.</translation>
    </message>
    <message>
        <source>Edit Resources</source>
        <translation>Editar recursos</translation>
    </message>
    <message>
        <source>Can add resources or set resource information. &lt;br /&gt;                                      &lt;br /&gt; Resources can be anyone, or materials, costs, equipment, companies, etc. used to complete tasks.</source>
        <translation>Agregar recursos o definir su información. &lt;br /&gt;                                      &lt;br /&gt; Un recurso puede ser una persona, o materiales, costos, equipos, empresas, etc. que se usan para completar tareas.</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar a PDF</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Find and replace the text in the document.</source>
        <translation>Buscar y reemplazar texto en el documento.</translation>
    </message>
    <message>
        <source>Spelling Check</source>
        <translation>Revisión ortográfica</translation>
    </message>
    <message>
        <source>Check the spelling of text. &lt;br /&gt;</source>
        <translation>Revisar la ortografía del texto. &lt;br /&gt;</translation>
    </message>
    <message>
        <source>These links closed a loop and were removed:</source>
        <translation>Estos vínculos cerraban un bucle y se han quitado:</translation>
    </message>
    <message>
        <source>These tasks could not be placed after their predecessors: they would pass %1, the last date a task can take, and are held there:</source>
        <translation>Estas tareas no pudieron situarse después de sus predecesoras: superarían %1, la última fecha que puede tomar una tarea, y se mantienen en ella:</translation>
    </message>
    <message>
        <source>Portrait Orientation</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Landscape Orientation</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Copias:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>More Print Setup...</source>
        <translation>Más opciones de impresión...</translation>
    </message>
    <message>
        <source>Print your document.</source>
        <translation>Imprimir el documento.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Get your printer ready.</source>
        <translation>Prepare la impresora.</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>Sin impresora</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Printer Properties</source>
        <translation>Propiedades de la impresora</translation>
    </message>
    <message>
        <source>Print to File</source>
        <translation>Imprimir en archivo</translation>
    </message>
    <message>
        <source>Print to a PDF file instead of a printer.</source>
        <translation>Imprimir en un archivo PDF en lugar de en una impresora.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Preparada</translation>
    </message>
    <message>
        <source>Printing paper size.</source>
        <translation>Tamaño del papel de impresión.</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>8.5 in x 11 in </source>
        <translation>8,5 pulg. x 11 pulg. </translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Print property</source>
        <translation>Propiedades de impresión</translation>
    </message>
    <message>
        <source>No printer available.</source>
        <translation>No hay ninguna impresora disponible.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configurar impresión</translation>
    </message>
    <message>
        <source>Single page fits in the view.</source>
        <translation>Una página cabe en la vista.</translation>
    </message>
    <message>
        <source>The whole page matches the view.</source>
        <translation>La página entera se ajusta a la vista.</translation>
    </message>
    <message>
        <source>Page fits in view</source>
        <translation>Ajustar página a la vista</translation>
    </message>
    <message>
        <source>Page matches width of the view</source>
        <translation>Ajustar página al ancho de la vista</translation>
    </message>
    <message>
        <source>No document!</source>
        <translation>No hay ningún documento.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;Print Files (*.prn);;All Files (*.*)</source>
        <translation>Archivos PDF (*.pdf);;Archivos de impresión (*.prn);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Nothing was printed: the chosen pages %1 to %2 lie past the last page of this print, page %3.</source>
        <translation>No se imprimió nada: las páginas elegidas, de la %1 a la %2, están después de la última página de esta impresión, la página %3.</translation>
    </message>
    <message>
        <source>The print could not be written to %1.</source>
        <translation>No se pudo escribir la impresión en %1.</translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation>Vista previa...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Print All Pages</source>
        <translation>Imprimir todas las páginas</translation>
    </message>
    <message>
        <source>Print the entire document</source>
        <translation>Imprimir el documento completo</translation>
    </message>
    <message>
        <source>Print Current Page</source>
        <translation>Imprimir la página actual</translation>
    </message>
    <message>
        <source>Only print the preview page</source>
        <translation>Imprimir solo la página de la vista previa</translation>
    </message>
    <message>
        <source>Print Custom Range</source>
        <translation>Impresión personalizada</translation>
    </message>
    <message>
        <source>Enter specific pages to print</source>
        <translation>Escriba las páginas que desea imprimir</translation>
    </message>
    <message>
        <source>Collated</source>
        <translation>Intercaladas</translation>
    </message>
    <message>
        <source>Uncollated</source>
        <translation>Sin intercalar</translation>
    </message>
    <message>
        <source>Print the page you want.</source>
        <translation>Imprimir la página que desee.</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>The previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>The next page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>The automatic recovery copy could not be saved.</source>
        <translation>No se pudo guardar la copia de autorrecuperación.</translation>
    </message>
    <message>
        <source>The settings and the recent file lists could not be saved.</source>
        <translation>No se pudieron guardar la configuración ni las listas de archivos recientes.</translation>
    </message>
    <message>
        <source>The recovered file is in use by another Quillfern Tavloplan window.</source>
        <translation>El archivo recuperado lo está usando otra ventana de Quillfern Tavloplan.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom out.</source>
        <translation>Alejar la vista.</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom in.</source>
        <translation>Acercar la vista.</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <translation>Zoom automático</translation>
    </message>
    <message>
        <source>Check auto zoom, uncheck the value of the zoom.</source>
        <translation>Activado: zoom automático; desactivado: se usa el valor de zoom.</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <source>Expand the selected collapsed task.</source>
        <translation>Expandir la tarea contraída seleccionada.</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Contraer</translation>
    </message>
    <message>
        <source>Collapse the selected expanded task.</source>
        <translation>Contraer la tarea expandida seleccionada.</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Expandir todo</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Contraer todo</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>The display position of the selectable column and the mobile column.</source>
        <translation>Elegir las columnas que se muestran y cambiar su posición.</translation>
    </message>
    <message>
        <source>Customize quick access toolbar.</source>
        <translation>Personalizar la barra de herramientas de acceso rápido.</translation>
    </message>
    <message>
        <source>Customize Quick Access Toolbar</source>
        <translation>Personalizar barra de herramientas de acceso rápido</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Redo the previously undone action.</source>
        <translation>Rehacer la última acción deshecha.</translation>
    </message>
    <message>
        <source>Create a new document.</source>
        <translation>Crear un documento nuevo.</translation>
    </message>
    <message>
        <source>Open an existing document.</source>
        <translation>Abrir un documento existente.</translation>
    </message>
    <message>
        <source>Save the active document.</source>
        <translation>Guardar el documento activo.</translation>
    </message>
    <message>
        <source>Print the active document.</source>
        <translation>Imprimir el documento activo.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Mobile Project</source>
        <translation>Mover proyecto</translation>
    </message>
    <message>
        <source>Adjust the start and end dates for all tasks based on the new project start date.</source>
        <translation>Ajustar las fechas de comienzo y fin de todas las tareas a la nueva fecha de comienzo del proyecto.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has been changed on disk since it was opened. Replace it with this project?</source>
        <translation>El archivo «%1» ha cambiado en el disco desde que se abrió. ¿Desea reemplazarlo con este proyecto?</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Recurso</translation>
    </message>
    <message>
        <source>Task Reports</source>
        <translation>Informes de tareas</translation>
    </message>
    <message>
        <source>Critical task</source>
        <translation>Tarea crítica</translation>
    </message>
    <message>
        <source>Delayed tasks</source>
        <translation>Tareas retrasadas</translation>
    </message>
    <message>
        <source>Tasks that is behind schedule</source>
        <translation>Tareas atrasadas respecto a lo programado</translation>
    </message>
    <message>
        <source>Milestone report</source>
        <translation>Informe de hitos</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Recursos</translation>
    </message>
    <message>
        <source>All resources information of the current project.</source>
        <translation>Toda la información de recursos del proyecto actual.</translation>
    </message>
    <message>
        <source>Summary of Resource</source>
        <translation>Resumen de recursos</translation>
    </message>
    <message>
        <source>Overused Resource</source>
        <translation>Recursos sobreasignados</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Costo</translation>
    </message>
    <message>
        <source>Control project cost by analyzing cost data and related reports.</source>
        <translation>Controlar el costo del proyecto analizando los datos de costo y los informes relacionados.</translation>
    </message>
    <message>
        <source>Task cost overview</source>
        <translation>Resumen del costo de las tareas</translation>
    </message>
    <message>
        <source>Task cost overrun</source>
        <translation>Exceso de costo de las tareas</translation>
    </message>
    <message>
        <source>Earned value report</source>
        <translation>Informe de valor acumulado</translation>
    </message>
    <message>
        <source>Crash flow</source>
        <translation>Flujo de caja</translation>
    </message>
    <message>
        <source>Resource cost description</source>
        <translation>Descripción del costo de los recursos</translation>
    </message>
    <message>
        <source>Underway</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>Analyze your project schedule.</source>
        <translation>Analizar la programación del proyecto.</translation>
    </message>
    <message>
        <source>Quick access to your most recent report.</source>
        <translation>Acceso rápido a su informe más reciente.</translation>
    </message>
    <message>
        <source>Export the project to the desired format.</source>
        <translation>Exportar el proyecto al formato deseado.</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Task Information</source>
        <translation>Información de la tarea</translation>
    </message>
    <message>
        <source>Critical Tasks</source>
        <translation>Tareas críticas</translation>
    </message>
    <message>
        <source>Tasks that will affect the project finish date and can&apos;t be delayed.</source>
        <translation>Tareas que afectan a la fecha de fin del proyecto y no pueden retrasarse.</translation>
    </message>
    <message>
        <source>Delay Tasks</source>
        <translation>Tareas retrasadas</translation>
    </message>
    <message>
        <source>Tasks that have been delayed in comparison with the current date.</source>
        <translation>Tareas que se han retrasado con respecto a la fecha actual.</translation>
    </message>
    <message>
        <source>Behind Tasks</source>
        <translation>Tareas atrasadas</translation>
    </message>
    <message>
        <source>Tasks whose finish date exceed their baseline finish date.</source>
        <translation>Tareas cuya fecha de fin supera la fecha de fin de su línea base.</translation>
    </message>
    <message>
        <source>Top Level Cost</source>
        <translation>Costo de nivel superior</translation>
    </message>
    <message>
        <source>Cost details of all top-level tasks.</source>
        <translation>Detalle del costo de todas las tareas de nivel superior.</translation>
    </message>
    <message>
        <source>Resource Cost</source>
        <translation>Costo de recursos</translation>
    </message>
    <message>
        <source>The cost information of all the resources.</source>
        <translation>La información de costos de todos los recursos.</translation>
    </message>
    <message>
        <source>Task Work</source>
        <translation>Trabajo de las tareas</translation>
    </message>
    <message>
        <source>The total work, actual work and remaining work of all Subtasks.</source>
        <translation>Trabajo total, trabajo real y trabajo restante de todas las subtareas.</translation>
    </message>
    <message>
        <source>Resource Work</source>
        <translation>Trabajo de los recursos</translation>
    </message>
    <message>
        <source>The total work, actual work and remaining work of all work resources.</source>
        <translation>Trabajo total, trabajo real y trabajo restante de todos los recursos de trabajo.</translation>
    </message>
    <message>
        <source>Task Allocation</source>
        <translation>Asignación de tareas</translation>
    </message>
    <message>
        <source>Description of task allocation.</source>
        <translation>Descripción de la asignación de tareas.</translation>
    </message>
    <message>
        <source>Outline Level </source>
        <translation>Nivel de esquema </translation>
    </message>
    <message>
        <source>Show all levels</source>
        <translation>Mostrar todos los niveles</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Tratamiento</translation>
    </message>
    <message>
        <source>Outline Level</source>
        <translation>Nivel de esquema</translation>
    </message>
    <message>
        <source>Displays tasks to specify the number of levels at the outline level.</source>
        <translation>Mostrar las tareas hasta el nivel de esquema indicado.</translation>
    </message>
    <message>
        <source>WaterMark</source>
        <translation>Marca de agua</translation>
    </message>
    <message>
        <source>Insert a watermark after the page content.&lt;br/&gt;&lt;br/&gt;                                      This is often used to indicate that a document should receive special treatment, such as confidentiality or special documents.</source>
        <translation>Insertar una marca de agua detrás del contenido de la página.&lt;br/&gt;&lt;br/&gt;                                      Suele usarse para indicar que un documento requiere un trato especial, por ejemplo por ser confidencial.</translation>
    </message>
    <message>
        <source>File Recovery</source>
        <translation>Recuperación de archivos</translation>
    </message>
    <message>
        <source>Show the file recovery dialog.</source>
        <translation>Mostrar el cuadro de recuperación de archivos.</translation>
    </message>
    <message>
        <source>Calculating Resource Usage</source>
        <translation>Calculando el uso de recursos</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>Aumentar sangría</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>Disminuir sangría</translation>
    </message>
    <message>
        <source>Mileston</source>
        <translation>Hito</translation>
    </message>
    <message>
        <source>UnLink</source>
        <translation>Desvincular</translation>
    </message>
    <message>
        <source>Column Hide/Show</source>
        <translation>Ocultar/mostrar columna</translation>
    </message>
    <message>
        <source>Column Move</source>
        <translation>Mover columna</translation>
    </message>
    <message>
        <source>Column Size</source>
        <translation>Ancho de columna</translation>
    </message>
    <message>
        <source>Replace Text</source>
        <translation>Reemplazar texto</translation>
    </message>
    <message>
        <source>Task Resource</source>
        <translation>Recurso de tarea</translation>
    </message>
    <message>
        <source>Document Resource</source>
        <translation>Recurso del documento</translation>
    </message>
    <message>
        <source>Edit Hyperlink</source>
        <translation>Editar hipervínculo</translation>
    </message>
    <message>
        <source>Document Change</source>
        <translation>Cambio en el documento</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Opción</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>SetBaseLine</source>
        <translation>Establecer línea base</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Comienzo</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Hyperlinks</source>
        <translation>Hipervínculos</translation>
    </message>
    <message>
        <source>Remaining Cost</source>
        <translation>Costo restante</translation>
    </message>
    <message>
        <source>Early Start</source>
        <translation>Comienzo anticipado</translation>
    </message>
    <message>
        <source>Early Finish</source>
        <translation>Fin anticipado</translation>
    </message>
    <message>
        <source>Late Start</source>
        <translation>Comienzo tardío</translation>
    </message>
    <message>
        <source>Late Finish</source>
        <translation>Fin tardío</translation>
    </message>
    <message>
        <source>Early Slack</source>
        <translation>Margen anticipado</translation>
    </message>
    <message>
        <source>Late Slack</source>
        <translation>Margen tardío</translation>
    </message>
    <message>
        <source>Critical Path</source>
        <translation>Ruta crítica</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Baseline Start</source>
        <translation>Comienzo previsto</translation>
    </message>
    <message>
        <source>Baseline Finish</source>
        <translation>Fin previsto</translation>
    </message>
    <message>
        <source>Baseline Cost</source>
        <translation>Costo previsto</translation>
    </message>
    <message>
        <source>Predecessors</source>
        <translation>Predecesoras</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Max Units</source>
        <translation>Capacidad máxima</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Standard Rate</source>
        <translation>Tasa estándar</translation>
    </message>
    <message>
        <source>Overtime Rate</source>
        <translation>Tasa de horas extra</translation>
    </message>
    <message>
        <source>Cost Per</source>
        <translation>Costo por uso</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>OverWork</source>
        <translation>Horas extra</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Actual Work</source>
        <translation>Trabajo real</translation>
    </message>
    <message>
        <source>Actual Cost</source>
        <translation>Costo real</translation>
    </message>
    <message>
        <source>Remaining Work</source>
        <translation>Trabajo restante</translation>
    </message>
    <message>
        <source>Add Up Work</source>
        <translation>Trabajo acumulado</translation>
    </message>
    <message>
        <source>Add Up Cost</source>
        <translation>Costo acumulado</translation>
    </message>
    <message>
        <source>Overallocation</source>
        <translation>Sobreasignación</translation>
    </message>
    <message>
        <source>ASAP</source>
        <translation>URGENTE</translation>
    </message>
    <message>
        <source>CONFIDENTIAL</source>
        <translation>CONFIDENCIAL</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>COPIA</translation>
    </message>
    <message>
        <source>DO NOT COPY</source>
        <translation>NO COPIAR</translation>
    </message>
    <message>
        <source>DRAFT</source>
        <translation>BORRADOR</translation>
    </message>
    <message>
        <source>ORIGINAL</source>
        <translation>ORIGINAL</translation>
    </message>
    <message>
        <source>Built-In 1</source>
        <translation>Integrada 1</translation>
    </message>
    <message>
        <source>Built-In 2</source>
        <translation>Integrada 2</translation>
    </message>
    <message>
        <source>Built-In 3</source>
        <translation>Integrada 3</translation>
    </message>
    <message>
        <source>Custom Watermark</source>
        <translation>Marca de agua personalizada</translation>
    </message>
    <message>
        <source>Overwork</source>
        <translation>Horas extra</translation>
    </message>
    <message>
        <source>Assignments</source>
        <translation>Asignaciones</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Work</source>
        <comment>the Home group of working hours</comment>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>in an encoding not read here (UTF-8, UTF-16, UTF-32 and the single-byte Latin ones are)</source>
        <translation>en una codificación que no se lee aquí (se leen UTF-8, UTF-16, UTF-32 y las latinas de un byte)</translation>
    </message>
    <message>
        <source>The workbook carries no working time (holidays, working days and hours), and this plan&apos;s differs from the one it was written with. These tasks keep the durations, work and cost the workbook gives them; their finishes follow this plan&apos;s working time:</source>
        <translation>El libro no contiene tiempo laboral (festivos, días y horas laborables), y el de este plan difiere de aquel con el que se escribió. Estas tareas conservan la duración, el trabajo y el costo que les da el libro; su fin sigue el tiempo laboral de este plan:</translation>
    </message>
    <message>
        <source>Export failed! %1 could not be written: the temporary folder &quot;%2&quot; cannot be used.</source>
        <translation>Error al exportar. No se pudo escribir %1: no se puede usar la carpeta temporal «%2».</translation>
    </message>
    <message>
        <source>Export failed! %1 could not be written: the temporary folder &quot;%2&quot; does not exist.</source>
        <translation>Error al exportar. No se pudo escribir %1: la carpeta temporal «%2» no existe.</translation>
    </message>
</context>
<context>
    <name>MdiButton</name>
    <message>
        <source>Close document</source>
        <translation>Cerrar documento</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Guardar todo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sí a todo</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>No a todo</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
</context>
<context>
    <name>OfficeExport</name>
    <message>
        <source>Export failed! %1 could not be written: there was not enough memory to make it. The file that was there is as it was.</source>
        <translation>Error al exportar. No se pudo escribir %1: no había memoria suficiente para crearlo. El archivo existente sigue como estaba.</translation>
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
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export failed! %1 could not be written.</source>
        <translation>Error al exportar. No se pudo escribir %1.</translation>
    </message>
</context>
<context>
    <name>PdfEtcPage</name>
    <message>
        <source>PDF Vector</source>
        <translation>PDF vectorial</translation>
    </message>
    <message>
        <source>Format (*.pdf)...</source>
        <translation>Formato *.pdf...</translation>
    </message>
</context>
<context>
    <name>PrintSetupDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Printer Paper: </source>
        <translation>Papel de la impresora: </translation>
    </message>
    <message>
        <source>Drawing Page: </source>
        <translation>Página de dibujo: </translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Cuadro de diálogo</translation>
    </message>
    <message>
        <source>Print Zoom</source>
        <translation>Zoom de impresión</translation>
    </message>
    <message>
        <source>Adjust to</source>
        <translation>Ajustar al</translation>
    </message>
    <message>
        <source>Fit to</source>
        <translation>Encajar en</translation>
    </message>
    <message>
        <source>Sheet(s)</source>
        <translation>hoja(s)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Toggle Icon</source>
        <translation>Alternar icono</translation>
    </message>
    <message>
        <source>Printer Paper: Letter, 8.5 X 11 in</source>
        <translation>Papel de la impresora: Carta, 8,5 x 11 pulg.</translation>
    </message>
    <message>
        <source>Drawing Page: Letter, 8.5 X 11 in</source>
        <translation>Página de dibujo: Carta, 8,5 x 11 pulg.</translation>
    </message>
</context>
<context>
    <name>PrintZoomView</name>
    <message>
        <source>Drawing Page</source>
        <translation>Página de dibujo</translation>
    </message>
    <message>
        <source>Print Paper</source>
        <translation>Papel de impresión</translation>
    </message>
</context>
<context>
    <name>ProjectPage</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Trimestre</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Workday</source>
        <translation>Día laborable</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Fecha de comienzo:</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>Fecha de fin:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>Baseline Cost:</source>
        <translation>Costo previsto:</translation>
    </message>
    <message>
        <source>Total Cost:</source>
        <translation>Costo total:</translation>
    </message>
    <message>
        <source>Residual Cost:</source>
        <translation>Costo restante:</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>&amp;Tomar color de la pantalla</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Año</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Trimestre</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Workday</source>
        <translation>Día laborable</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Muy grande</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>RefreshWidget</name>
    <message>
        <source>Can not connect!</source>
        <translation>No se puede conectar.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>RegistDialog</name>
    <message>
        <source>Sign up</source>
        <translation>Registrarse</translation>
    </message>
    <message>
        <source>Account sign up</source>
        <translation>Registro de cuenta</translation>
    </message>
    <message>
        <source>Email account</source>
        <translation>Cuenta de correo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Password again</source>
        <translation>Repetir contraseña</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Registrarse</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The email has been sent successfully.
Please go to your mailbox to activate immediately.</source>
        <translation>El correo se ha enviado correctamente.
Vaya a su buzón para activar la cuenta enseguida.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>RemoveBaselineDialog</name>
    <message>
        <source>Remove Baseline</source>
        <translation>Quitar línea base</translation>
    </message>
    <message>
        <source>No baseline is set for the current project.</source>
        <translation>El proyecto actual no tiene ninguna línea base establecida.</translation>
    </message>
    <message>
        <source>No baseline is set for the current task.</source>
        <translation>La tarea actual no tiene ninguna línea base establecida.</translation>
    </message>
    <message>
        <source>Unselected task.</source>
        <translation>No hay ninguna tarea seleccionada.</translation>
    </message>
</context>
<context>
    <name>ReportsView</name>
    <message>
        <source>All visible columns of tasks.</source>
        <translation>Todas las columnas visibles de las tareas.</translation>
    </message>
    <message>
        <source>All resources information of the current project.</source>
        <translation>Toda la información de recursos del proyecto actual.</translation>
    </message>
    <message>
        <source>Tasks that will affect the project finish date and can&apos;t be delayed.</source>
        <translation>Tareas que afectan a la fecha de fin del proyecto y no pueden retrasarse.</translation>
    </message>
    <message>
        <source>Tasks that have been delayed in comparison with the current date.</source>
        <translation>Tareas que se han retrasado con respecto a la fecha actual.</translation>
    </message>
    <message>
        <source>Tasks whose finish date exceed their baseline finish date.</source>
        <translation>Tareas cuya fecha de fin supera la fecha de fin de su línea base.</translation>
    </message>
    <message>
        <source>Cost details of all top-level tasks.</source>
        <translation>Detalle del costo de todas las tareas de nivel superior.</translation>
    </message>
    <message>
        <source>The cost information of all the resources.</source>
        <translation>La información de costos de todos los recursos.</translation>
    </message>
    <message>
        <source>The total work, actual work and remaining work of all Subtasks.</source>
        <translation>Trabajo total, trabajo real y trabajo restante de todas las subtareas.</translation>
    </message>
    <message>
        <source>The total work, actual work and remaining work of all work resources.</source>
        <translation>Trabajo total, trabajo real y trabajo restante de todos los recursos de trabajo.</translation>
    </message>
    <message>
        <source>Description of task allocation.</source>
        <translation>Descripción de la asignación de tareas.</translation>
    </message>
    <message>
        <source>Actual Cost</source>
        <translation>Costo real</translation>
    </message>
    <message>
        <source>Remaining Cost</source>
        <translation>Costo restante</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Costo</translation>
    </message>
    <message>
        <source>Baseline Cost</source>
        <translation>Costo previsto</translation>
    </message>
    <message>
        <source>Cost Variance</source>
        <translation>Variación de costo</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>Actual Work</source>
        <translation>Trabajo real</translation>
    </message>
    <message>
        <source>Usage Count</source>
        <translation>Número de usos</translation>
    </message>
    <message>
        <source>Cost Per</source>
        <translation>Costo por uso</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Comienzo</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Remaining Work</source>
        <translation>Trabajo restante</translation>
    </message>
</context>
<context>
    <name>ResourceDialog</name>
    <message>
        <source>Resource</source>
        <translation>Recurso</translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation>Agregar fila</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Eliminar fila</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Default currency unit:</source>
        <translation>Moneda predeterminada:</translation>
    </message>
    <message>
        <source>resource</source>
        <translation>recurso</translation>
    </message>
    <message>
        <source>Resource name can&apos;t be empty.</source>
        <translation>El nombre del recurso no puede estar vacío.</translation>
    </message>
    <message>
        <source>Resource name can&apos;t be repeated.</source>
        <translation>El nombre del recurso no puede repetirse.</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
</context>
<context>
    <name>ResourceStatusView</name>
    <message>
        <source>Show Today Line</source>
        <translation>Mostrar línea de hoy</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Calculating Resource Usage</source>
        <translation>Calculando el uso de recursos</translation>
    </message>
</context>
<context>
    <name>ResourceTableView</name>
    <message>
        <source>Hide Column</source>
        <translation>Ocultar columna</translation>
    </message>
    <message>
        <source>Manage Column</source>
        <translation>Administrar columnas</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>Sin asignar</translation>
    </message>
</context>
<context>
    <name>ResourceTableWidget</name>
    <message>
        <source>resource%1</source>
        <translation>recurso%1</translation>
    </message>
</context>
<context>
    <name>Ribbon::RibbonBackstageView</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>RibbonWindow</name>
    <message>
        <source>Minimize the Ribbon</source>
        <translation>Minimizar la cinta de opciones</translation>
    </message>
    <message>
        <source>Show only the tab names on the Ribbon</source>
        <translation>Mostrar solo los nombres de las pestañas en la cinta de opciones</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animación</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>DPI Aware (new)</source>
        <translation>Compatible con PPP (nuevo)</translation>
    </message>
    <message>
        <source>Show Below the Ribbon</source>
        <translation>Mostrar debajo de la cinta de opciones</translation>
    </message>
    <message>
        <source>Show Above the Ribbon</source>
        <translation>Mostrar encima de la cinta de opciones</translation>
    </message>
    <message>
        <source>Common Customization</source>
        <translation>Personalización habitual</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>Save failed. You do not have enough access privileges to create the file.</source>
        <translation>Error al guardar. No tiene permisos de acceso suficientes para crear el archivo.</translation>
    </message>
    <message>
        <source>Save failed. The disk or folder is read-only (a read-only file system).</source>
        <translation>Error al guardar. El disco o la carpeta son de solo lectura (sistema de archivos de solo lectura).</translation>
    </message>
    <message>
        <source>Save failed. There is not enough free space on the disk.</source>
        <translation>Error al guardar. No hay suficiente espacio libre en el disco.</translation>
    </message>
    <message>
        <source>Save failed. The file would be larger than the disk or the system allows.</source>
        <translation>Error al guardar. El archivo superaría el tamaño que permiten el disco o el sistema.</translation>
    </message>
    <message>
        <source>Save failed. The folder &quot;%1&quot; does not exist.</source>
        <translation>Error al guardar. La carpeta «%1» no existe.</translation>
    </message>
    <message>
        <source>Save failed. A folder of the same name is in the way.</source>
        <translation>Error al guardar. Hay una carpeta con el mismo nombre.</translation>
    </message>
    <message>
        <source>Save failed. The file name is longer than the system allows.</source>
        <translation>Error al guardar. El nombre del archivo supera la longitud que permite el sistema.</translation>
    </message>
    <message>
        <source>Save failed. The file could not be written.</source>
        <translation>Error al guardar. No se pudo escribir el archivo.</translation>
    </message>
    <message>
        <source>Save failed. The project is too large to be saved as one package: its tasks take %1, and a package holds at most %2.</source>
        <translation>Error al guardar. El proyecto es demasiado grande para guardarse como un solo paquete: sus tareas ocupan %1 y un paquete admite como máximo %2.</translation>
    </message>
    <message>
        <source>Save failed. A text in the project (a task&apos;s notes, say) is longer than a file may hold: at most %1.</source>
        <translation>Error al guardar. Un texto del proyecto (por ejemplo, las notas de una tarea) supera lo que puede contener un archivo: como máximo %1.</translation>
    </message>
    <message>
        <source>Save failed. There was not enough memory to write the file. Nothing was written, and the file that was there is as it was.</source>
        <translation>Error al guardar. No había memoria suficiente para escribir el archivo. No se escribió nada y el archivo existente sigue como estaba.</translation>
    </message>
    <message>
        <source>Save failed. The outline is %1 levels deep, and Microsoft Project XML is written for at most %2 levels. Outdent the deepest tasks, or save the project as a Tavloplan package (.tlpx).</source>
        <translation>Error al guardar. El esquema tiene %1 niveles de profundidad y el XML de Microsoft Project se escribe para %2 niveles como máximo. Disminuya la sangría de las tareas más profundas o guarde el proyecto como paquete de Tavloplan (.tlpx).</translation>
    </message>
</context>
<context>
    <name>SetBaselineDialog</name>
    <message>
        <source>Set Baseline</source>
        <translation>Establecer línea base</translation>
    </message>
    <message>
        <source>The baseline has been set at %1.&lt;br/&gt; Are you sure you want to overwrite the data in this baseline?</source>
        <translation>La línea base se estableció el %1.&lt;br/&gt; ¿Seguro que desea sobrescribir los datos de esta línea base?</translation>
    </message>
    <message>
        <source>Quillfern Tavloplan</source>
        <translation>Quillfern Tavloplan</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Unselected task.</source>
        <translation>No hay ninguna tarea seleccionada.</translation>
    </message>
</context>
<context>
    <name>ShapeWidget</name>
    <message>
        <source>More Colors</source>
        <translation>Más colores</translation>
    </message>
    <message>
        <source>Hatch:</source>
        <translation>Trama:</translation>
    </message>
    <message>
        <source>Foreground:</source>
        <translation>Primer plano:</translation>
    </message>
    <message>
        <source>Critical Path</source>
        <translation>Ruta crítica</translation>
    </message>
    <message>
        <source>Display Delay Tasks</source>
        <translation>Mostrar tareas retrasadas</translation>
    </message>
    <message>
        <source>Shade/Tint:</source>
        <translation>Sombra/matiz:</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Transparencia:</translation>
    </message>
</context>
<context>
    <name>SpellCheckWidget</name>
    <message>
        <source>Spelling Check</source>
        <translation>Revisión ortográfica</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Ignore once</source>
        <translation>Omitir una vez</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Add to dictionary</source>
        <translation>Agregar al diccionario</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>The dictionary %1 is missing.</source>
        <translation>Falta el diccionario %1.</translation>
    </message>
    <message>
        <source>The words added to the dictionary could not be saved.</source>
        <translation>No se pudieron guardar las palabras agregadas al diccionario.</translation>
    </message>
    <message>
        <source>Finished, nothing suspicious found.</source>
        <translation>Terminado; no se encontró nada sospechoso.</translation>
    </message>
    <message>
        <source>Not in dictionary: </source>
        <translation>No está en el diccionario: </translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>¡Terminado!</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Version: </source>
        <translation>Versión: </translation>
    </message>
    <message>
        <source>Copyright %1 Quillfern. All rights reserved.</source>
        <translation>Copyright %1 Quillfern. Todos los derechos reservados.</translation>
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
        <translation>Tavloplan ya se está ejecutando, pero no responde. Cierre el Tavloplan en ejecución, o finalícelo si se ha bloqueado, y vuelva a iniciarlo.</translation>
    </message>
</context>
<context>
    <name>StylePage</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
</context>
<context>
    <name>TLDocument</name>
    <message>
        <source>too large: it holds a value, text or tag longer than %1 (a picture&apos;s data %2), or a tag of more than %3 attributes, the most the program reads</source>
        <translation>demasiado grande: contiene un valor, texto o etiqueta de más de %1 (los datos de una imagen, %2), o una etiqueta de más de %3 atributos, lo máximo que lee el programa</translation>
    </message>
    <message>
        <source>too deep: its elements nest more than %1 levels deep, the most the program reads</source>
        <translation>demasiado profundo: sus elementos se anidan en más de %1 niveles, lo máximo que lee el programa</translation>
    </message>
    <message>
        <source>too large: it is larger than %1, the most a Microsoft Project XML file may be</source>
        <translation>demasiado grande: ocupa más de %1, el tamaño máximo de un archivo XML de Microsoft Project</translation>
    </message>
    <message>
        <source>too large: it holds more than %1 tasks, the most a Microsoft Project XML file of this size may hold (%2, or one for each %3 bytes of a larger file)</source>
        <translation>demasiado grande: contiene más de %1 tareas, lo máximo que puede contener un archivo XML de Microsoft Project de este tamaño (%2, o una por cada %3 bytes de un archivo mayor)</translation>
    </message>
    <message>
        <source>too large: its parts other than tasks and assignments hold more than %1 elements and texts, the most a Microsoft Project XML file of this size may hold (%2, or one for each %3 bytes of a larger file)</source>
        <translation>demasiado grande: sus partes distintas de las tareas y las asignaciones contienen más de %1 elementos y textos, lo máximo que puede contener un archivo XML de Microsoft Project de este tamaño (%2, o uno por cada %3 bytes de un archivo mayor)</translation>
    </message>
    <message>
        <source>too large: a tag carries more than %1 attributes, the most a tag of Microsoft Project XML may carry</source>
        <translation>demasiado grande: una etiqueta lleva más de %1 atributos, lo máximo que puede llevar una etiqueta de XML de Microsoft Project</translation>
    </message>
    <message>
        <source>too large: its document part holds more than %1 elements, the most a package of this size may hold (%2 for each byte of the package)</source>
        <translation>demasiado grande: su parte de documento contiene más de %1 elementos, lo máximo que puede contener un paquete de este tamaño (%2 por cada byte del paquete)</translation>
    </message>
    <message>
        <source>too large: its document part unpacks to more than %1 plus %2 bytes for each byte it is packed in and %3 for each element it holds, the most a part may unpack to</source>
        <translation>demasiado grande: su parte de documento se descomprime en más de %1 más %2 bytes por cada byte comprimido y %3 por cada elemento que contiene, lo máximo que puede ocupar una parte descomprimida</translation>
    </message>
    <message>
        <source>too large: its document part unpacks to more than %1, the most a part may be</source>
        <translation>demasiado grande: su parte de documento ocupa más de %1 al descomprimirse, lo máximo que puede ocupar una parte</translation>
    </message>
</context>
<context>
    <name>TLTaskEdits</name>
    <message>
        <source>&quot;%1&quot; is not a percentage. Type a number from 0 to 100, such as 50.</source>
        <translation>«%1» no es un porcentaje. Escriba un número de 0 a 100, por ejemplo 50.</translation>
    </message>
    <message>
        <source>The tasks on the clipboard could not be read.</source>
        <translation>No se pudieron leer las tareas del Portapapeles.</translation>
    </message>
    <message>
        <source>The clipboard holds more data than one paste takes (at most %1 MB).</source>
        <translation>El Portapapeles contiene más datos de los que admite un pegado (como máximo %1 MB).</translation>
    </message>
    <message>
        <source>The clipboard holds more tasks than one paste takes (at most %1). Copy and paste them in parts.</source>
        <translation>El Portapapeles contiene más tareas de las que admite un pegado (como máximo %1). Cópielas y péguelas por partes.</translation>
    </message>
    <message>
        <source>There is not enough memory to paste these tasks. Nothing was pasted.</source>
        <translation>No hay memoria suficiente para pegar estas tareas. No se pegó nada.</translation>
    </message>
    <message>
        <source>The clipboard holds more elements than one paste takes (at most %1 elements and %2 attribute values). Copy and paste them in parts.</source>
        <translation>El portapapeles contiene más elementos de los que admite un solo pegado (como máximo %1 elementos y %2 valores de atributo). Cópielos y péguelos por partes.</translation>
    </message>
    <message>
        <source>The tasks on the clipboard are written in an encoding that is not read (UTF-8, UTF-16, UTF-32 and the single-byte Latin ones are).</source>
        <translation>Las tareas del portapapeles están escritas en una codificación que no se lee (se leen UTF-8, UTF-16, UTF-32 y las latinas de un byte).</translation>
    </message>
    <message>
        <source>The clipboard holds more attribute values than one paste takes (at most %1). Copy and paste them in parts.</source>
        <translation>El portapapeles contiene más valores de atributo de los que admite un solo pegado (como máximo %1). Cópielos y péguelos por partes.</translation>
    </message>
    <message>
        <source>The data on the clipboard nests its elements more than %1 levels deep, the most the program reads. Nothing was pasted.</source>
        <translation>Los datos del portapapeles anidan sus elementos en más de %1 niveles, lo máximo que lee el programa. No se ha pegado nada.</translation>
    </message>
    <message>
        <source>The data on the clipboard holds a value, text or tag longer than %1, or a tag of more than %2 attributes, the most the program reads. Nothing was pasted.</source>
        <translation>Los datos del portapapeles contienen un valor, texto o etiqueta de más de %1, o una etiqueta de más de %2 atributos, lo máximo que lee el programa. No se ha pegado nada.</translation>
    </message>
</context>
<context>
    <name>TaskCycleDialog</name>
    <message>
        <source>Task Cycle</source>
        <translation>Periodicidad de la tarea</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Night Shift</source>
        <translation>Turno de noche</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 horas</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diaria</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Anual</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Task Cycle:</source>
        <translation>Periodicidad de la tarea:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>Workday</source>
        <translation>Día laborable</translation>
    </message>
    <message>
        <source>Recurrence Interval is</source>
        <translation>El intervalo de repetición es</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Hora de comienzo:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Calendar:</source>
        <translation>Calendario:</translation>
    </message>
    <message>
        <source>The resource schedule is ignored when scheduling this schedule</source>
        <translation>Al programar esta tarea se omite el calendario de los recursos</translation>
    </message>
    <message>
        <source>Recurrence Pattern</source>
        <translation>Patrón de repetición</translation>
    </message>
    <message>
        <source>Recurrence Range</source>
        <translation>Intervalo de repetición</translation>
    </message>
    <message>
        <source>Schedule this task to all calendars</source>
        <translation>Programar esta tarea en todos los calendarios</translation>
    </message>
</context>
<context>
    <name>TaskPage</name>
    <message>
        <source>Task</source>
        <translation>Tarea</translation>
    </message>
    <message>
        <source>Assign Resource</source>
        <translation>Asignar recurso</translation>
    </message>
    <message>
        <source>Priority %1</source>
        <translation>Prioridad %1</translation>
    </message>
    <message>
        <source>Milestone</source>
        <translation>Hito</translation>
    </message>
    <message>
        <source>Coexist with a bar chart</source>
        <translation>Mostrar también la barra</translation>
    </message>
    <message>
        <source>Display Critical Path</source>
        <translation>Mostrar ruta crítica</translation>
    </message>
    <message>
        <source>Display Delay Tasks</source>
        <translation>Mostrar tareas retrasadas</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Trimestre</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Workday</source>
        <translation>Día laborable</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Prioridad:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Progreso:</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Fecha de comienzo:</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>Fecha de fin:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>Duplicate task name! &lt;br/&gt;Do you want to continue using duplicate task name?</source>
        <translation>Nombre de tarea duplicado. &lt;br/&gt;¿Desea seguir usando el nombre de tarea duplicado?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Set Reminders</source>
        <translation>Establecer avisos</translation>
    </message>
    <message>
        <source>Make sure the front task is complete.</source>
        <translation>Compruebe que la tarea anterior esté terminada.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Tavloplan</source>
        <translation>Tavloplan</translation>
    </message>
    <message>
        <source>Edit Resources</source>
        <translation>Editar recursos</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Recurso</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Trabajo</translation>
    </message>
</context>
<context>
    <name>TextWidget</name>
    <message>
        <source>more Colors</source>
        <translation>Más colores</translation>
    </message>
    <message>
        <source>Add text inside</source>
        <translation>Agregar texto dentro</translation>
    </message>
    <message>
        <source>Add text after</source>
        <translation>Agregar texto detrás</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Negrita cursiva</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
</context>
<context>
    <name>ThemeButton</name>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
</context>
<context>
    <name>ThemeWidget</name>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Connector</source>
        <translation>Conector</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>Grosor de línea:</translation>
    </message>
    <message>
        <source>Rounding Size:</source>
        <translation>Redondeo de esquinas:</translation>
    </message>
    <message>
        <source>More Colors</source>
        <translation>Más colores</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>Negocios</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Dream</source>
        <translation>Sueño</translation>
    </message>
    <message>
        <source>Fleeting Time</source>
        <translation>Tiempo fugaz</translation>
    </message>
    <message>
        <source>Blues</source>
        <translation>Azules</translation>
    </message>
    <message>
        <source>Sunny</source>
        <translation>Soleado</translation>
    </message>
    <message>
        <source>Lively</source>
        <translation>Animado</translation>
    </message>
    <message>
        <source>Grace</source>
        <translation>Elegancia</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>Software Update Notice</source>
        <translation>Aviso de actualización del software</translation>
    </message>
    <message>
        <source>A new version of Tavlo Sketch (V%1) is available.Vew&lt;a href = &quot;%2&quot;&gt;version history&lt;/a&gt;.</source>
        <translation>Hay una nueva versión de Tavlo Sketch (V%1) disponible. Consulte el &lt;a href = &quot;%2&quot;&gt;historial de versiones&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Actualizar ahora</translation>
    </message>
</context>
<context>
    <name>WaterMarkDialog</name>
    <message>
        <source>No watermark</source>
        <translation>Sin marca de agua</translation>
    </message>
    <message>
        <source>Picture watermark</source>
        <translation>Marca de agua de imagen</translation>
    </message>
    <message>
        <source>Text watermark</source>
        <translation>Marca de agua de texto</translation>
    </message>
    <message>
        <source>Select picture...</source>
        <translation>Seleccionar imagen...</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Escala:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>ASAP</source>
        <translation>URGENTE</translation>
    </message>
    <message>
        <source>CONFIDENTIAL</source>
        <translation>CONFIDENCIAL</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>COPIA</translation>
    </message>
    <message>
        <source>DONOTCOPY</source>
        <translation>NO COPIAR</translation>
    </message>
    <message>
        <source>DRAFT</source>
        <translation>BORRADOR</translation>
    </message>
    <message>
        <source>ORIGINAL</source>
        <translation>ORIGINAL</translation>
    </message>
    <message>
        <source>PERSONAL</source>
        <translation>PERSONAL</translation>
    </message>
    <message>
        <source>SAMPLE</source>
        <translation>MUESTRA</translation>
    </message>
    <message>
        <source>TOPSECREF</source>
        <translation>ALTO SECRETO</translation>
    </message>
    <message>
        <source>URGENT</source>
        <translation>PRIORITARIO</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>Seleccionar color</translation>
    </message>
    <message>
        <source>Semitransparent</source>
        <translation>Semitransparente</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Diseño</translation>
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
        <translation>Más colores</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select Picture</source>
        <translation>Seleccionar imagen</translation>
    </message>
    <message>
        <source>Watermark (*.png *.jpg *.bmp *.jpeg)</source>
        <translation>Marca de agua (*.png *.jpg *.bmp *.jpeg)</translation>
    </message>
</context>
<context>
    <name>WordDialog</name>
    <message>
        <source>Quillfern Tavloplan Map Word</source>
        <translation>Asignar Quillfern Tavloplan a Word</translation>
    </message>
    <message>
        <source>Word Map Quillfern Tavloplan</source>
        <translation>Asignar Word a Quillfern Tavloplan</translation>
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
        <translation>No hay ningún proyecto o ningún nombre de archivo al que exportar.</translation>
    </message>
    <message>
        <source>The project has more rows than an Excel 97-2003 worksheet holds (65,535). Save it as an Excel workbook (.xlsx) instead.</source>
        <translation>El proyecto tiene más filas de las que caben en una hoja de Excel 97-2003 (65.535). Guárdelo mejor como libro de Excel (.xlsx).</translation>
    </message>
    <message>
        <source>The sheet &quot;%1&quot; could not be added to the workbook.</source>
        <translation>No se pudo agregar la hoja «%1» al libro.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>No se pudo escribir el archivo «%1».</translation>
    </message>
    <message>
        <source>The task of %1</source>
        <translation>Tarea de nivel %1</translation>
    </message>
    <message>
        <source>Predecessors</source>
        <translation>Predecesoras</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file that can be read.</source>
        <translation>«%1» no es un archivo que se pueda leer.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read as an Excel 97-2003 workbook (.xls): it is missing or damaged.</source>
        <translation>No se pudo leer el archivo «%1» como libro de Excel 97-2003 (.xls): falta o está dañado.</translation>
    </message>
    <message>
        <source>There is no file to open.</source>
        <translation>No hay ningún archivo que abrir.</translation>
    </message>
    <message>
        <source>There is no project or no file to import.</source>
        <translation>No hay ningún proyecto o ningún archivo que importar.</translation>
    </message>
</context>
<context>
    <name>XLSXDataEngine</name>
    <message>
        <source>There is no project or no folder to export to.</source>
        <translation>No hay ningún proyecto o ninguna carpeta a la que exportar.</translation>
    </message>
    <message>
        <source>The workbook could not be written into &quot;%1&quot;.</source>
        <translation>No se pudo escribir el libro en «%1».</translation>
    </message>
    <message>
        <source>The part %1 of &quot;%2&quot; cannot be read: it is damaged, is no XML text, or unpacks to more than the %3 MiB this import reads from one workbook.</source>
        <translation>No se puede leer la parte %1 de «%2»: está dañada, no es texto XML o al descomprimirse supera los %3 MiB que esta importación lee de un libro.</translation>
    </message>
    <message>
        <source>The part %1 of &quot;%2&quot; holds a value or text longer than the %3 MiB this import reads as one, or a tag of more than %4 attributes.</source>
        <translation>La parte %1 de «%2» contiene un valor o texto de más de %3 MiB, lo que esta importación lee de una vez, o una etiqueta de más de %4 atributos.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not an Excel workbook (.xlsx): it is missing, damaged, or has no workbook part.</source>
        <translation>El archivo «%1» no es un libro de Excel (.xlsx): falta, está dañado o no tiene parte de libro.</translation>
    </message>
    <message>
        <source>The workbook part of &quot;%1&quot; cannot be read: %2</source>
        <translation>No se puede leer la parte de libro de «%1»: %2</translation>
    </message>
    <message>
        <source>The workbook relationships of &quot;%1&quot; cannot be read: %2</source>
        <translation>No se pueden leer las relaciones del libro «%1»: %2</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; names a worksheet that it does not hold.</source>
        <translation>El libro «%1» menciona una hoja que no contiene.</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; names a part outside its package.</source>
        <translation>El libro «%1» menciona una parte fuera de su paquete.</translation>
    </message>
    <message>
        <source>The shared strings of &quot;%1&quot; cannot be read: %2</source>
        <translation>No se pueden leer las cadenas compartidas de «%1»: %2</translation>
    </message>
    <message>
        <source>The worksheet %1 of &quot;%2&quot; is missing.</source>
        <translation>Falta la hoja %1 de «%2».</translation>
    </message>
    <message>
        <source>a row number out of range</source>
        <translation>un número de fila fuera de rango</translation>
    </message>
    <message>
        <source>more text in its cells than this import reads from a workbook of its size</source>
        <translation>más texto en sus celdas del que esta importación lee de un libro de su tamaño</translation>
    </message>
    <message>
        <source>more than %1 cells, beyond what this import reads</source>
        <translation>más de %1 celdas, más de lo que lee esta importación</translation>
    </message>
    <message>
        <source>The worksheet %1 of &quot;%2&quot; cannot be read: %3</source>
        <translation>No se puede leer la hoja %1 de «%2»: %3</translation>
    </message>
    <message>
        <source>There is no project to import into.</source>
        <translation>No hay ningún proyecto al que importar.</translation>
    </message>
    <message>
        <source>document type declarations are not accepted</source>
        <translation>no se aceptan declaraciones de tipo de documento</translation>
    </message>
    <message>
        <source>more than %1 namespace declarations in scope, where workbooks declare a handful</source>
        <translation>más de %1 declaraciones de espacios de nombres activas, donde los libros declaran unas pocas</translation>
    </message>
    <message>
        <source>The part %1 of &quot;%2&quot; cannot be read: %3</source>
        <translation>No se puede leer la parte %1 de «%2»: %3</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; is damaged: it names the part %2, which is missing from its archive.</source>
        <translation>El libro «%1» está dañado: nombra la parte %2, que falta en su archivo comprimido.</translation>
    </message>
    <message>
        <source>The styles of &quot;%1&quot; cannot be read: %2</source>
        <translation>No se pueden leer los estilos de «%1»: %2</translation>
    </message>
    <message>
        <source>the cell %1%2 refers to shared string %3, which the workbook does not hold (it holds %4): the file is damaged</source>
        <translation>la celda %1%2 remite a la cadena compartida %3, que el libro no contiene (contiene %4): el archivo está dañado</translation>
    </message>
    <message>
        <source>elements nested more than %1 levels deep, where workbooks nest a handful</source>
        <translation>elementos anidados a más de %1 niveles de profundidad, donde los libros anidan unos pocos</translation>
    </message>
    <message>
        <source>The part %1 of &quot;%2&quot; unpacks to more than %3 plus %4 bytes for each byte it is packed in and %5 for each element it holds, the most a part may unpack to.</source>
        <translation>La parte %1 de «%2» se descomprime en más de %3 más %4 bytes por cada byte comprimido y %5 por cada elemento que contiene, lo máximo que puede ocupar una parte descomprimida.</translation>
    </message>
</context>
</TS>

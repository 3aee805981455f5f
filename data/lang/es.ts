<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
</context>
<context>
    <name>QObject</name>
    <message>
        <source>TavloProject</source>
        <translation type="unfinished"></translation>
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
</TS>

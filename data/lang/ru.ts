<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
</context>
<context>
    <name>QObject</name>
    <message>
        <source>TavloProject</source>
        <translation type="unfinished"></translation>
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
</TS>

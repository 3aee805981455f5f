<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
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
</context>
<context>
    <name>QObject</name>
    <message>
        <source>TavloProject</source>
        <translation type="unfinished"></translation>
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
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Version: </source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Copyright %1 Quillfern. All rights reserved.</source>
        <translation>版權所有 %1 Quillfern。保留一切權利。</translation>
    </message>
</context>
</TS>

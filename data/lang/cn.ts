<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Version: </source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Copyright %1 Quillfern. All rights reserved.</source>
        <translation>版权所有 %1 Quillfern。保留所有权利。</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ExternalOpener</name>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>ファイル「%1」は存在しません。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a program and will not be run. Open the folder that holds it?</source>
        <translation>「%1」はプログラムのため実行しません。このファイルがあるフォルダーを開きますか?</translation>
    </message>
    <message>
        <source>The address is not valid.</source>
        <translation>アドレスが正しくありません。</translation>
    </message>
    <message>
        <source>Addresses of the kind &quot;%1&quot; are not opened.</source>
        <translation>「%1」形式のアドレスは開きません。</translation>
    </message>
    <message>
        <source>No program on this computer could open &quot;%1&quot;.</source>
        <translation>このコンピューターには「%1」を開けるプログラムがありません。</translation>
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
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>ファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>Welcome to Quillfern Tavloplan</source>
        <translation>Quillfern Tavloplan へようこそ</translation>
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
        <translation>四半期</translation>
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
        <translation>稼働日</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Version: </source>
        <translation>バージョン: </translation>
    </message>
    <message>
        <source>Copyright %1 Quillfern. All rights reserved.</source>
        <translation>Copyright %1 Quillfern. All rights reserved.</translation>
    </message>
</context>
</TS>

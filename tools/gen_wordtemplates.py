#!/usr/bin/env python3
"""Writes the four fixed parts of the Word export (styles, theme, web settings and the
main document's relationships) into importexport/wordpdf/files/.

Each file is the XML declaration, a line feed and the whole root element on one line,
without a final line feed: the exporter copies them into every package byte for byte.
Run it again after changing a table below and commit the result."""
import os
import sys

DECL = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
W = "http://schemas.openxmlformats.org/wordprocessingml/2006/main"
MC = "http://schemas.openxmlformats.org/markup-compatibility/2006"
R = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
W14 = "http://schemas.microsoft.com/office/word/2010/wordml"
W15 = "http://schemas.microsoft.com/office/word/2012/wordml"
W16SE = "http://schemas.microsoft.com/office/word/2015/wordml/symex"
NS6 = (f'xmlns:mc="{MC}" xmlns:r="{R}" xmlns:w="{W}" xmlns:w14="{W14}" '
       f'xmlns:w15="{W15}" xmlns:w16se="{W16SE}" mc:Ignorable="w14 w15 w16se"')


def latent_styles():
    """The word processor's catalogue of built-in style names, with the flags that
    differ from the defaults: (name, priority, semiHidden+unhide, qFormat)."""
    rows = []

    def add(name, prio=None, hidden=False, q=False):
        rows.append((name, prio, hidden, q))

    add("Normal", 0, q=True)
    add("heading 1", 9, q=True)
    for n in range(2, 10):
        add(f"heading {n}", 9, True, True)
    for n in range(1, 10):
        add(f"index {n}", hidden=True)
    for n in range(1, 10):
        add(f"toc {n}", 39, True)
    for name in ["Normal Indent", "footnote text", "annotation text", "header", "footer", "index heading"]:
        add(name, hidden=True)
    add("caption", 35, True, True)
    for name in ["table of figures", "envelope address", "envelope return", "footnote reference",
                 "annotation reference", "line number", "page number", "endnote reference", "endnote text",
                 "table of authorities", "macro", "toa heading", "List", "List Bullet", "List Number",
                 "List 2", "List 3", "List 4", "List 5", "List Bullet 2", "List Bullet 3", "List Bullet 4",
                 "List Bullet 5", "List Number 2", "List Number 3", "List Number 4", "List Number 5"]:
        add(name, hidden=True)
    add("Title", 10, q=True)
    for name in ["Closing", "Signature"]:
        add(name, hidden=True)
    add("Default Paragraph Font", 1, True)
    for name in ["Body Text", "Body Text Indent", "List Continue", "List Continue 2", "List Continue 3",
                 "List Continue 4", "List Continue 5", "Message Header"]:
        add(name, hidden=True)
    add("Subtitle", 11, q=True)
    for name in ["Salutation", "Date", "Body Text First Indent", "Body Text First Indent 2", "Note Heading",
                 "Body Text 2", "Body Text 3", "Body Text Indent 2", "Body Text Indent 3", "Block Text",
                 "Hyperlink", "FollowedHyperlink"]:
        add(name, hidden=True)
    add("Strong", 22, q=True)
    add("Emphasis", 20, q=True)
    for name in ["Document Map", "Plain Text", "E-mail Signature", "HTML Top of Form", "HTML Bottom of Form",
                 "Normal (Web)", "HTML Acronym", "HTML Address", "HTML Cite", "HTML Code", "HTML Definition",
                 "HTML Keyboard", "HTML Preformatted", "HTML Sample", "HTML Typewriter", "HTML Variable",
                 "Normal Table", "annotation subject", "No List", "Outline List 1", "Outline List 2",
                 "Outline List 3", "Table Simple 1", "Table Simple 2", "Table Simple 3", "Table Classic 1",
                 "Table Classic 2", "Table Classic 3", "Table Classic 4", "Table Colorful 1", "Table Colorful 2",
                 "Table Colorful 3", "Table Columns 1", "Table Columns 2", "Table Columns 3", "Table Columns 4",
                 "Table Columns 5", "Table Grid 1", "Table Grid 2", "Table Grid 3", "Table Grid 4",
                 "Table Grid 5", "Table Grid 6", "Table Grid 7", "Table Grid 8", "Table List 1", "Table List 2",
                 "Table List 3", "Table List 4", "Table List 5", "Table List 6", "Table List 7", "Table List 8",
                 "Table 3D effects 1", "Table 3D effects 2", "Table 3D effects 3", "Table Contemporary",
                 "Table Elegant", "Table Professional", "Table Subtle 1", "Table Subtle 2", "Table Web 1",
                 "Table Web 2", "Table Web 3", "Balloon Text"]:
        add(name, hidden=True)
    add("Table Grid", 39)
    add("Table Theme", hidden=True)
    add("Placeholder Text", hidden=True)
    add("No Spacing", 1, q=True)
    older = ["Light Shading", "Light List", "Light Grid", "Medium Shading 1", "Medium Shading 2",
             "Medium List 1", "Medium List 2", "Medium Grid 1", "Medium Grid 2", "Medium Grid 3",
             "Dark List", "Colorful Shading", "Colorful List", "Colorful Grid"]
    for i, name in enumerate(older):
        add(name, 60 + i)
    for accent in range(1, 7):
        for i, name in enumerate(older):
            add(f"{name} Accent {accent}", 60 + i)
            if accent == 1 and i == 6:
                add("Revision", hidden=True)
                add("List Paragraph", 34, q=True)
                add("Quote", 29, q=True)
                add("Intense Quote", 30, q=True)
    add("Subtle Emphasis", 19, q=True)
    add("Intense Emphasis", 21, q=True)
    add("Subtle Reference", 31, q=True)
    add("Intense Reference", 32, q=True)
    add("Book Title", 33, q=True)
    add("Bibliography", 37, True)
    add("TOC Heading", 39, True, True)
    add("Plain Table 1", 41)
    add("Plain Table 2", 42)
    add("Plain Table 3", 43)
    add("Plain Table 4", 44)
    add("Plain Table 5", 45)
    add("Grid Table Light", 40)
    forms = ["1 Light", "2", "3", "4", "5 Dark", "6 Colorful", "7 Colorful"]
    for family in ["Grid Table", "List Table"]:
        for n, form in enumerate(forms, start=1):
            add(f"{family} {form}", 45 + n)
        for accent in range(1, 7):
            for n, form in enumerate(forms, start=1):
                add(f"{family} {form} Accent {accent}", 45 + n)
    return rows


def styles_xml():
    rows = latent_styles()
    parts = [f'<w:styles {NS6}>']
    parts.append('<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:asciiTheme="minorHAnsi" '
                 'w:eastAsiaTheme="minorEastAsia" w:hAnsiTheme="minorHAnsi" w:cstheme="minorBidi"/>'
                 '<w:kern w:val="2"/><w:sz w:val="21"/><w:szCs w:val="24"/>'
                 '<w:lang w:val="en-US" w:eastAsia="zh-CN" w:bidi="ar-SA"/></w:rPr></w:rPrDefault>'
                 '<w:pPrDefault/></w:docDefaults>')
    parts.append(f'<w:latentStyles w:defLockedState="0" w:defUIPriority="99" w:defSemiHidden="0" '
                 f'w:defUnhideWhenUsed="0" w:defQFormat="0" w:count="{len(rows)}">')
    for name, prio, hidden, q in rows:
        attrs = f'w:name="{name}"'
        if hidden:
            attrs += ' w:semiHidden="1"'
        if prio is not None:
            attrs += f' w:uiPriority="{prio}"'
        if hidden:
            attrs += ' w:unhideWhenUsed="1"'
        if q:
            attrs += ' w:qFormat="1"'
        parts.append(f'<w:lsdException {attrs}/>')
    parts.append('</w:latentStyles>')
    tabs = '<w:tabs><w:tab w:val="center" w:pos="4153"/><w:tab w:val="right" w:pos="8306"/></w:tabs>'
    small = '<w:rPr><w:sz w:val="18"/><w:szCs w:val="18"/></w:rPr>'
    border = 'w:val="single" w:sz="4" w:space="0" w:color="auto"'
    parts += [
        '<w:style w:type="paragraph" w:default="1" w:styleId="a"><w:name w:val="Normal"/><w:qFormat/>'
        '<w:pPr><w:widowControl w:val="0"/><w:jc w:val="both"/></w:pPr></w:style>',
        '<w:style w:type="character" w:default="1" w:styleId="a0"><w:name w:val="Default Paragraph Font"/>'
        '<w:uiPriority w:val="1"/><w:unhideWhenUsed/></w:style>',
        '<w:style w:type="table" w:default="1" w:styleId="a1"><w:name w:val="Normal Table"/>'
        '<w:uiPriority w:val="99"/><w:semiHidden/><w:unhideWhenUsed/><w:tblPr><w:tblInd w:w="0" w:type="dxa"/>'
        '<w:tblCellMar><w:top w:w="0" w:type="dxa"/><w:left w:w="108" w:type="dxa"/>'
        '<w:bottom w:w="0" w:type="dxa"/><w:right w:w="108" w:type="dxa"/></w:tblCellMar></w:tblPr></w:style>',
        '<w:style w:type="numbering" w:default="1" w:styleId="a2"><w:name w:val="No List"/>'
        '<w:uiPriority w:val="99"/><w:semiHidden/><w:unhideWhenUsed/></w:style>',
        '<w:style w:type="paragraph" w:styleId="a3"><w:name w:val="header"/><w:basedOn w:val="a"/>'
        '<w:link w:val="a4"/><w:uiPriority w:val="99"/><w:unhideWhenUsed/><w:rsid w:val="00394588"/>'
        '<w:pPr><w:pBdr><w:bottom w:val="single" w:sz="6" w:space="1" w:color="auto"/></w:pBdr>'
        f'{tabs}<w:snapToGrid w:val="0"/><w:jc w:val="center"/></w:pPr>{small}</w:style>',
        '<w:style w:type="character" w:customStyle="1" w:styleId="a4"><w:name w:val="页眉 字符"/>'
        '<w:basedOn w:val="a0"/><w:link w:val="a3"/><w:uiPriority w:val="99"/><w:rsid w:val="00394588"/>'
        f'{small}</w:style>',
        '<w:style w:type="paragraph" w:styleId="a5"><w:name w:val="footer"/><w:basedOn w:val="a"/>'
        '<w:link w:val="a6"/><w:uiPriority w:val="99"/><w:unhideWhenUsed/><w:rsid w:val="00394588"/>'
        f'<w:pPr>{tabs}<w:snapToGrid w:val="0"/><w:jc w:val="left"/></w:pPr>{small}</w:style>',
        '<w:style w:type="character" w:customStyle="1" w:styleId="a6"><w:name w:val="页脚 字符"/>'
        '<w:basedOn w:val="a0"/><w:link w:val="a5"/><w:uiPriority w:val="99"/><w:rsid w:val="00394588"/>'
        f'{small}</w:style>',
        '<w:style w:type="table" w:styleId="a7"><w:name w:val="Table Grid"/><w:basedOn w:val="a1"/>'
        '<w:uiPriority w:val="39"/><w:rsid w:val="002C4DB5"/><w:tblPr><w:tblBorders>'
        f'<w:top {border}/><w:left {border}/><w:bottom {border}/><w:right {border}/>'
        f'<w:insideH {border}/><w:insideV {border}/></w:tblBorders></w:tblPr></w:style>',
    ]
    parts.append('</w:styles>')
    return "".join(parts), len(rows)


FONT_SCRIPTS = [
    ("Jpan", "游ゴシック Light", "游明朝"), ("Hang", "맑은 고딕", "맑은 고딕"), ("Hans", "等线 Light", "等线"),
    ("Hant", "新細明體", "新細明體"), ("Arab", "Times New Roman", "Arial"), ("Hebr", "Times New Roman", "Arial"),
    ("Thai", "Angsana New", "Cordia New"), ("Ethi", "Nyala", "Nyala"), ("Beng", "Vrinda", "Vrinda"),
    ("Gujr", "Shruti", "Shruti"), ("Khmr", "MoolBoran", "DaunPenh"), ("Knda", "Tunga", "Tunga"),
    ("Guru", "Raavi", "Raavi"), ("Cans", "Euphemia", "Euphemia"),
    ("Cher", "Plantagenet Cherokee", "Plantagenet Cherokee"), ("Yiii", "Microsoft Yi Baiti", "Microsoft Yi Baiti"),
    ("Tibt", "Microsoft Himalaya", "Microsoft Himalaya"), ("Thaa", "MV Boli", "MV Boli"),
    ("Deva", "Mangal", "Mangal"), ("Telu", "Gautami", "Gautami"), ("Taml", "Latha", "Latha"),
    ("Syrc", "Estrangelo Edessa", "Estrangelo Edessa"), ("Orya", "Kalinga", "Kalinga"),
    ("Mlym", "Kartika", "Kartika"), ("Laoo", "DokChampa", "DokChampa"), ("Sinh", "Iskoola Pota", "Iskoola Pota"),
    ("Mong", "Mongolian Baiti", "Mongolian Baiti"), ("Viet", "Times New Roman", "Arial"),
    ("Uigh", "Microsoft Uighur", "Microsoft Uighur"), ("Geor", "Sylfaen", "Sylfaen"),
]


def theme_xml():
    A = "http://schemas.openxmlformats.org/drawingml/2006/main"
    clr = ('<a:clrScheme name="Office"><a:dk1><a:sysClr val="windowText" lastClr="000000"/></a:dk1>'
           '<a:lt1><a:sysClr val="window" lastClr="FFFFFF"/></a:lt1>')
    for slot, rgb in [("dk2", "44546A"), ("lt2", "E7E6E6"), ("accent1", "5B9BD5"), ("accent2", "ED7D31"),
                      ("accent3", "A5A5A5"), ("accent4", "FFC000"), ("accent5", "4472C4"), ("accent6", "70AD47"),
                      ("hlink", "0563C1"), ("folHlink", "954F72")]:
        clr += f'<a:{slot}><a:srgbClr val="{rgb}"/></a:{slot}>'
    clr += '</a:clrScheme>'

    def font(kind, latin, panose, column):
        s = (f'<a:{kind}><a:latin typeface="{latin}" panose="{panose}"/><a:ea typeface=""/>'
             '<a:cs typeface=""/>')
        for script, major, minor in FONT_SCRIPTS:
            s += f'<a:font script="{script}" typeface="{major if column == 0 else minor}"/>'
        return s + f'</a:{kind}>'

    fonts = ('<a:fontScheme name="Office">' + font("majorFont", "等线 Light", "020F0302020204030204", 0)
             + font("minorFont", "等线", "020F0502020204030204", 1) + '</a:fontScheme>')
    ph = '<a:schemeClr val="phClr"/>'

    def grad(a, b, c):
        return ('<a:gradFill rotWithShape="1"><a:gsLst>'
                f'<a:gs pos="0"><a:schemeClr val="phClr">{a}</a:schemeClr></a:gs>'
                f'<a:gs pos="50000"><a:schemeClr val="phClr">{b}</a:schemeClr></a:gs>'
                f'<a:gs pos="100000"><a:schemeClr val="phClr">{c}</a:schemeClr></a:gs>'
                '</a:gsLst><a:lin ang="5400000" scaled="0"/></a:gradFill>')

    fill = (f'<a:fillStyleLst><a:solidFill>{ph}</a:solidFill>'
            + grad('<a:lumMod val="110000"/><a:satMod val="105000"/><a:tint val="67000"/>',
                   '<a:lumMod val="105000"/><a:satMod val="103000"/><a:tint val="73000"/>',
                   '<a:lumMod val="105000"/><a:satMod val="109000"/><a:tint val="81000"/>')
            + grad('<a:satMod val="103000"/><a:lumMod val="102000"/><a:tint val="94000"/>',
                   '<a:satMod val="110000"/><a:lumMod val="100000"/><a:shade val="100000"/>',
                   '<a:lumMod val="99000"/><a:satMod val="120000"/><a:shade val="78000"/>')
            + '</a:fillStyleLst>')
    lines = '<a:lnStyleLst>'
    for w in ("6350", "12700", "19050"):
        lines += (f'<a:ln w="{w}" cap="flat" cmpd="sng" algn="ctr"><a:solidFill>{ph}</a:solidFill>'
                  '<a:prstDash val="solid"/><a:miter lim="800000"/></a:ln>')
    lines += '</a:lnStyleLst>'
    effects = ('<a:effectStyleLst><a:effectStyle><a:effectLst/></a:effectStyle>'
               '<a:effectStyle><a:effectLst/></a:effectStyle><a:effectStyle><a:effectLst>'
               '<a:outerShdw blurRad="57150" dist="19050" dir="5400000" algn="ctr" rotWithShape="0">'
               '<a:srgbClr val="000000"><a:alpha val="63000"/></a:srgbClr></a:outerShdw>'
               '</a:effectLst></a:effectStyle></a:effectStyleLst>')
    bg = (f'<a:bgFillStyleLst><a:solidFill>{ph}</a:solidFill>'
          '<a:solidFill><a:schemeClr val="phClr"><a:tint val="95000"/><a:satMod val="170000"/>'
          '</a:schemeClr></a:solidFill>'
          + grad('<a:tint val="93000"/><a:satMod val="150000"/><a:shade val="98000"/><a:lumMod val="102000"/>',
                 '<a:tint val="98000"/><a:satMod val="130000"/><a:shade val="90000"/><a:lumMod val="103000"/>',
                 '<a:shade val="63000"/><a:satMod val="120000"/>')
          + '</a:bgFillStyleLst>')
    fmt = f'<a:fmtScheme name="Office">{fill}{lines}{effects}{bg}</a:fmtScheme>'
    ext = ('<a:extLst><a:ext uri="{05A4C25C-085E-4340-85A3-A5531E510DB2}">'
           '<thm15:themeFamily xmlns:thm15="http://schemas.microsoft.com/office/thememl/2012/main" '
           'name="Office Theme" id="{62F939B6-93AF-4DB8-9C6B-D6C7DFDC589F}" '
           'vid="{4A3C46E8-61CC-4603-A589-7422A47A8E4A}"/></a:ext></a:extLst>')
    name = "Office 主题\u200b\u200b"
    return (f'<a:theme xmlns:a="{A}" name="{name}"><a:themeElements>{clr}{fonts}{fmt}</a:themeElements>'
            f'<a:objectDefaults/><a:extraClrSchemeLst/>{ext}</a:theme>')


def rels_xml():
    base = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
    s = '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
    for rid, kind, target in [("rId3", "webSettings", "webSettings.xml"), ("rId2", "settings", "settings.xml"),
                              ("rId1", "styles", "styles.xml"), ("rId5", "theme", "theme/theme1.xml"),
                              ("rId4", "fontTable", "fontTable.xml")]:
        s += f'<Relationship Id="{rid}" Type="{base}{kind}" Target="{target}"/>'
    return s + '</Relationships>'


def web_settings_xml():
    return (f'<w:webSettings {NS6}><w:optimizeForBrowser/><w:relyOnVML/><w:allowPNG/></w:webSettings>')


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "importexport", "wordpdf", "files")
    os.makedirs(out, exist_ok=True)
    styles, count = styles_xml()
    for name, body in [("styles.xml", styles), ("theme1.xml", theme_xml()),
                       ("document.xml.rels", rels_xml()), ("webSettings.xml", web_settings_xml())]:
        with open(os.path.join(out, name), "w", encoding="utf-8", newline="") as f:
            f.write(DECL + body)
    print(f"{count} latent styles")


if __name__ == "__main__":
    main()

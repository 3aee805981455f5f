#!/usr/bin/env python3
"""Writes the localised format tables data/Config/DataFormat/<lang>.xml and the
string lists data/Config/LocalStrings_<lang>.xml.

Currency codes and their localised names come from Debian's iso-codes package
(/usr/share/iso-codes/json/iso_4217.json and the iso_4217 gettext catalogues);
nothing is downloaded. Run it again after editing the tables below and commit
the output:  python3 tools/gen_dataformat.py
"""
import gettext
import json
import os
import sys
from xml.sax.saxutils import quoteattr

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ISO_JSON = "/usr/share/iso-codes/json/iso_4217.json"
LOCALE_DIR = "/usr/share/locale"

# Language abbreviation of the program -> gettext catalogue language.
LANGS = {"cn": "zh_CN", "en": None, "fr": "fr", "de": "de", "jp": "ja", "ch": "zh_TW", "es": "es", "ru": "ru"}

DEFAULT_CURRENCY = {"cn": "CNY", "en": "USD", "fr": "EUR", "de": "EUR", "jp": "JPY", "ch": "TWD",
                    "es": "EUR", "ru": "RUB"}

# Funds, precious metals and testing codes are no money anyone plans with.
EXCLUDED = {"BOV", "CHE", "CHW", "CLF", "COU", "MXV", "USN", "UYI", "UYW", "XAG", "XAU", "XBA", "XBB", "XBC",
            "XBD", "XDR", "XPD", "XPT", "XSU", "XTS", "XUA", "XXX"}

# Symbols written before amounts; a currency without a symbol of its own shows its code.
SYMBOLS = {
    "USD": "$", "EUR": "€", "GBP": "£", "JPY": "¥", "CNY": "¥", "TWD": "NT$", "HKD": "HK$", "MOP": "MOP$",
    "KRW": "₩", "KPW": "₩", "RUB": "₽", "INR": "₹", "CAD": "CA$", "AUD": "A$", "NZD": "NZ$", "SGD": "S$",
    "BRL": "R$", "MXN": "MX$", "ARS": "$", "CLP": "$", "COP": "$", "CUP": "$", "DOP": "RD$", "UYU": "$U",
    "ZAR": "R", "SEK": "kr", "NOK": "kr", "DKK": "kr", "ISK": "kr", "PLN": "zł", "CZK": "Kč", "HUF": "Ft",
    "TRY": "₺", "ILS": "₪", "THB": "฿", "VND": "₫", "PHP": "₱", "IDR": "Rp", "MYR": "RM", "UAH": "₴",
    "KZT": "₸", "NGN": "₦", "EGP": "E£", "GHS": "GH₵", "KES": "KSh", "PKR": "Rs", "LKR": "Rs", "NPR": "Rs",
    "MUR": "Rs", "BDT": "৳", "MNT": "₮", "LAK": "₭", "KHR": "៛", "PYG": "₲", "CRC": "₡", "GEL": "₾",
    "AZN": "₼", "AMD": "֏", "BGN": "лв", "RON": "lei", "RSD": "дин.", "MKD": "ден", "BYN": "Br",
    "JMD": "J$", "TTD": "TT$", "BSD": "B$", "BBD": "Bds$", "BZD": "BZ$", "BMD": "BD$", "KYD": "CI$",
    "FJD": "FJ$", "SBD": "SI$", "XCD": "EC$", "NAD": "N$", "LRD": "L$", "GYD": "G$", "SRD": "Sr$",
    "TOP": "T$", "WST": "WS$", "PGK": "K", "ZMW": "K", "MWK": "MK", "BWP": "P", "GTQ": "Q", "HNL": "L",
    "NIO": "C$", "PEN": "S/", "BOB": "Bs", "VES": "Bs.S", "PAB": "B/.", "SAR": "SR", "QAR": "QR",
    "AED": "Dh", "MAD": "DH", "TND": "DT", "DZD": "DA", "XAF": "FCFA", "XOF": "CFA", "XPF": "F",
    "ETB": "Br", "TZS": "TSh", "UGX": "USh", "RWF": "FRw", "SOS": "Sh", "ANG": "ƒ", "AWG": "ƒ",
    "HTG": "G", "AFN": "؋", "IRR": "﷼", "YER": "﷼", "OMR": "﷼", "KGS": "сом", "UZS": "сўм",
    "TJS": "SM", "TMT": "m", "ALL": "L", "MDL": "L", "BAM": "KM", "SZL": "E", "LSL": "L", "AOA": "Kz",
    "MZN": "MT", "CVE": "Esc", "STN": "Db", "GMD": "D", "SLE": "Le", "SLL": "Le", "CDF": "FC",
    "BIF": "FBu", "DJF": "Fdj", "GNF": "FG", "KMF": "CF", "MGA": "Ar", "SCR": "SR", "MVR": "Rf",
    "BTN": "Nu.", "MMK": "K", "BND": "B$", "VUV": "VT", "HRK": "kn", "SHP": "£", "FKP": "£",
    "GIP": "£", "SYP": "£S", "LBP": "L£", "SDG": "£SD", "SSP": "£", "JOD": "JD", "KWD": "KD",
    "BHD": "BD", "IQD": "ID", "LYD": "LD", "ERN": "Nfk", "MRU": "UM", "ZWL": "Z$",
}

# Per language: date formats (Qt notation) with the default first unless said, and texts.
DATES = {
    "en": ["MM/dd/yyyy", "M/d/yyyy", "MM/dd/yy", "M/d/yy", "MM-dd-yyyy", "yyyy-MM-dd", "yyyy/MM/dd", "dd/MM/yyyy",
           "dd.MM.yyyy", "MMM d, yyyy", "MMMM d, yyyy", "ddd MM/dd/yyyy", "dddd, MMMM d, yyyy",
           "MM/dd/yyyy hh:mm", "yyyy-MM-dd hh:mm", "MM/dd", "MMM d"],
    "fr": ["dd/MM/yyyy", "d/M/yyyy", "dd/MM/yy", "dd.MM.yyyy", "dd-MM-yyyy", "yyyy-MM-dd", "MM/dd/yyyy",
           "d MMM yyyy", "d MMMM yyyy", "ddd dd/MM/yyyy", "dddd d MMMM yyyy", "dd/MM/yyyy hh:mm", "dd/MM",
           "d MMM"],
    "de": ["dd.MM.yyyy", "d.M.yyyy", "dd.MM.yy", "yyyy-MM-dd", "dd/MM/yyyy", "MM/dd/yyyy", "d. MMM yyyy",
           "d. MMMM yyyy", "ddd, dd.MM.yyyy", "dddd, d. MMMM yyyy", "dd.MM.yyyy hh:mm", "dd.MM.", "d. MMM"],
    "es": ["dd/MM/yyyy", "d/M/yyyy", "dd/MM/yy", "dd-MM-yyyy", "yyyy-MM-dd", "MM/dd/yyyy", "d MMM yyyy",
           "d 'de' MMMM 'de' yyyy", "ddd dd/MM/yyyy", "dddd, d 'de' MMMM 'de' yyyy", "dd/MM/yyyy hh:mm", "dd/MM",
           "d MMM"],
    "ru": ["dd.MM.yyyy", "d.M.yyyy", "dd.MM.yy", "yyyy-MM-dd", "dd/MM/yyyy", "MM/dd/yyyy", "d MMM yyyy",
           "d MMMM yyyy", "ddd, dd.MM.yyyy", "dddd, d MMMM yyyy", "dd.MM.yyyy hh:mm", "dd.MM", "d MMM"],
    "cn": ["yyyy/MM/dd", "yyyy/M/d", "yyyy-MM-dd", "yyyy年M月d日", "yyyy年MM月dd日", "yy/MM/dd", "MM/dd/yyyy",
           "yyyy年M月d日 dddd", "yyyy/MM/dd hh:mm", "yyyy-MM-dd hh:mm", "M月d日", "MM/dd"],
    "ch": ["yyyy/MM/dd", "yyyy/M/d", "yyyy-MM-dd", "yyyy年M月d日", "yyyy年MM月dd日", "yy/MM/dd", "MM/dd/yyyy",
           "yyyy年M月d日 dddd", "yyyy/MM/dd hh:mm", "yyyy-MM-dd hh:mm", "M月d日", "MM/dd"],
    "jp": ["yyyy/MM/dd", "yyyy/M/d", "yyyy-MM-dd", "yyyy年M月d日", "yyyy年MM月dd日", "yy/MM/dd", "MM/dd/yyyy",
           "yyyy年M月d日(ddd)", "yyyy/MM/dd hh:mm", "yyyy-MM-dd hh:mm", "M月d日", "MM/dd"],
}

# Measuring units: index 0 no unit, 1 a unit of the user's own; the lengths in between;
# last the compound feet-and-inches form (not offered as a single unit).
UNIT_CODES = ["", "", "mm", "cm", "m", "km", "in", "ft", "yd", "mi", "pt", "p", "d", "c", "px", "ft in"]
UNIT_NAMES = {
    "en": ["None", "Custom", "Millimeter", "Centimeter", "Meter", "Kilometer", "Inch", "Foot", "Yard", "Mile",
           "Point", "Pica", "Didot", "Cicero", "Pixel", "Feet and inches"],
    "fr": ["Aucune", "Personnalisée", "Millimètre", "Centimètre", "Mètre", "Kilomètre", "Pouce", "Pied", "Yard",
           "Mille", "Point", "Pica", "Didot", "Cicéro", "Pixel", "Pieds et pouces"],
    "de": ["Keine", "Benutzerdefiniert", "Millimeter", "Zentimeter", "Meter", "Kilometer", "Zoll", "Fuß", "Yard",
           "Meile", "Punkt", "Pica", "Didot", "Cicero", "Pixel", "Fuß und Zoll"],
    "es": ["Ninguna", "Personalizada", "Milímetro", "Centímetro", "Metro", "Kilómetro", "Pulgada", "Pie", "Yarda",
           "Milla", "Punto", "Pica", "Didot", "Cícero", "Píxel", "Pies y pulgadas"],
    "ru": ["Нет", "Другая", "Миллиметр", "Сантиметр", "Метр", "Километр", "Дюйм", "Фут", "Ярд", "Миля", "Пункт",
           "Пика", "Дидо", "Цицеро", "Пиксель", "Футы и дюймы"],
    "cn": ["无", "自定义", "毫米", "厘米", "米", "千米", "英寸", "英尺", "码", "英里", "磅", "派卡", "迪多点", "西塞罗",
           "像素", "英尺和英寸"],
    "ch": ["無", "自訂", "公釐", "公分", "公尺", "公里", "英吋", "英呎", "碼", "英里", "點", "派卡", "迪多點", "西塞羅",
           "像素", "英呎和英吋"],
    "jp": ["なし", "カスタム", "ミリメートル", "センチメートル", "メートル", "キロメートル", "インチ", "フィート", "ヤード",
           "マイル", "ポイント", "パイカ", "ディドー", "シセロ", "ピクセル", "フィートとインチ"],
}

# Year, quarter, month, week, day, hour, minute, second.
DT_UNITS = {
    "en": ["Year", "Quarter", "Month", "Week", "Day", "Hour", "Minute", "Second"],
    "fr": ["Année", "Trimestre", "Mois", "Semaine", "Jour", "Heure", "Minute", "Seconde"],
    "de": ["Jahr", "Quartal", "Monat", "Woche", "Tag", "Stunde", "Minute", "Sekunde"],
    "es": ["Año", "Trimestre", "Mes", "Semana", "Día", "Hora", "Minuto", "Segundo"],
    "ru": ["Год", "Квартал", "Месяц", "Неделя", "День", "Час", "Минута", "Секунда"],
    "cn": ["年", "季度", "月", "周", "日", "小时", "分钟", "秒"],
    "ch": ["年", "季", "月", "週", "日", "小時", "分鐘", "秒"],
    "jp": ["年", "四半期", "月", "週", "日", "時間", "分", "秒"],
}

# The text codes "@", "@+" and "@-".
STRINGS = {
    "en": ["Text", "Uppercase", "Lowercase"],
    "fr": ["Texte", "Majuscules", "Minuscules"],
    "de": ["Text", "Großbuchstaben", "Kleinbuchstaben"],
    "es": ["Texto", "Mayúsculas", "Minúsculas"],
    "ru": ["Текст", "Прописные", "Строчные"],
    "cn": ["文本", "大写", "小写"],
    "ch": ["文字", "大寫", "小寫"],
    "jp": ["テキスト", "大文字", "小文字"],
}

# Weeks, days, hours, minutes, seconds.
DURATIONS = {
    "en": ["Weeks", "Days", "Hours", "Minutes", "Seconds"],
    "fr": ["Semaines", "Jours", "Heures", "Minutes", "Secondes"],
    "de": ["Wochen", "Tage", "Stunden", "Minuten", "Sekunden"],
    "es": ["Semanas", "Días", "Horas", "Minutos", "Segundos"],
    "ru": ["Недели", "Дни", "Часы", "Минуты", "Секунды"],
    "cn": ["周", "天", "小时", "分钟", "秒"],
    "ch": ["週", "天", "小時", "分鐘", "秒"],
    "jp": ["週", "日", "時間", "分", "秒"],
}

# The localised string list: the names of the data types of format codes, by type number.
LOCAL_STRINGS = {
    "en": ["Text", "Number", "Date", "Duration", "Currency", "Yes/No", "List", "Percentage", "Scientific",
           "General", "Plain text"],
    "fr": ["Texte", "Nombre", "Date", "Durée", "Monétaire", "Oui/Non", "Liste", "Pourcentage", "Scientifique",
           "Standard", "Texte brut"],
    "de": ["Text", "Zahl", "Datum", "Dauer", "Währung", "Ja/Nein", "Liste", "Prozent", "Wissenschaftlich",
           "Standard", "Nur Text"],
    "es": ["Texto", "Número", "Fecha", "Duración", "Moneda", "Sí/No", "Lista", "Porcentaje", "Científico",
           "General", "Texto sin formato"],
    "ru": ["Текст", "Число", "Дата", "Длительность", "Денежный", "Да/Нет", "Список", "Процентный",
           "Экспоненциальный", "Общий", "Простой текст"],
    "cn": ["文本", "数字", "日期", "工期", "货币", "是/否", "列表", "百分比", "科学记数", "常规", "纯文本"],
    "ch": ["文字", "數字", "日期", "工期", "貨幣", "是/否", "清單", "百分比", "科學記號", "通用", "純文字"],
    "jp": ["テキスト", "数値", "日付", "期間", "通貨", "はい/いいえ", "リスト", "パーセンテージ", "指数", "標準",
           "プレーンテキスト"],
}


def attrs(**kw):
    return "".join(" %s=%s" % (k, quoteattr(v)) for k, v in kw.items())


def currencies():
    with open(ISO_JSON, encoding="utf-8") as f:
        data = json.load(f)["4217"]
    return sorted((c for c in data if c["alpha_3"] not in EXCLUDED), key=lambda c: c["alpha_3"])


def translator(lang):
    catalogue = LANGS[lang]
    if catalogue is None:
        return lambda s: s
    t = gettext.translation("iso_4217", localedir=LOCALE_DIR, languages=[catalogue], fallback=True)
    return t.gettext


def write(path, lines):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def format_table(lang, money):
    tr = translator(lang)
    units = UNIT_NAMES[lang]
    codes = [c["alpha_3"] for c in money]
    default_currency = 1 + codes.index(DEFAULT_CURRENCY[lang])
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           "<!-- Generated by tools/gen_dataformat.py from the iso-codes package; edit the script, not this file. -->",
           "<DataFormat%s>" % attrs(Language=lang)]
    out.append("    <DTUnits>")
    out += ["        <Unit%s/>" % attrs(Local=t) for t in DT_UNITS[lang]]
    out.append("    </DTUnits>")
    out.append("    <Strings>")
    out += ["        <String%s/>" % attrs(Local=t) for t in STRINGS[lang]]
    out.append("    </Strings>")
    out.append("    <Durations>")
    out += ["        <Duration%s/>" % attrs(Local=t) for t in DURATIONS[lang]]
    out.append("    </Durations>")
    out.append("    <Dates%s>" % attrs(Default="0"))
    out += ["        <Date%s/>" % attrs(Format=f) for f in DATES[lang]]
    out.append("    </Dates>")
    out.append("    <Units>")
    out += ["        <Unit%s/>" % attrs(Flag=code, Local=name) for code, name in zip(UNIT_CODES, units)]
    out.append("    </Units>")
    out.append("    <Currency%s>" % attrs(Default=str(default_currency)))
    out.append("        <Unit%s/>" % attrs(Local=units[0]))
    for c in money:
        code = c["alpha_3"]
        out.append("        <Unit%s/>" % attrs(Flag=SYMBOLS.get(code, code), NewFlag=code, Local=tr(c["name"])))
    out.append("    </Currency>")
    out.append("</DataFormat>")
    return out


def string_list(lang):
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           "<!-- Generated by tools/gen_dataformat.py; entries are numbered from 0 in document order. -->",
           "<LocalStrings%s>" % attrs(Language=lang)]
    out += ["    <String%s/>" % attrs(Name=t) for t in LOCAL_STRINGS[lang]]
    out.append("</LocalStrings>")
    return out


def main():
    if not os.path.exists(ISO_JSON):
        sys.exit("iso-codes is not installed (%s missing)" % ISO_JSON)
    money = currencies()
    config = os.path.join(ROOT, "data", "Config")
    os.makedirs(os.path.join(config, "DataFormat"), exist_ok=True)
    for lang in LANGS:
        assert DATES[lang][0] == ("MM/dd/yyyy" if lang == "en" else DATES[lang][0])
        write(os.path.join(config, "DataFormat", lang + ".xml"), format_table(lang, money))
        write(os.path.join(config, "LocalStrings_%s.xml" % lang), string_list(lang))


if __name__ == "__main__":
    main()

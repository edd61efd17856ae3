// The pieces of the JSON every call shares, and writing it with its times as floats.
#include "mLaufJson.h"

#include "mSuchmaschine.h"

#include <QJsonDocument>

namespace {

// A value as Qt writes it, a time with a decimal point.
QByteArray wertText(const QJsonValue& wert, bool zeit);

// zeit: the object lies under a time's key, so are its numbers.
QByteArray objektText(const QJsonObject& objekt, bool zeit = false)
{
    // The text carries no braces of its own: wertText and jsonZeile add them, jsonInneres leaves
    // them out.
    QByteArray text;
    // QJsonObject iterates in key order, so members are written sorted, not in the order laufJson
    // lists them. Once a key ends in _s, the flag stays set for everything nested below it.
    for (auto it = objekt.constBegin(); it != objekt.constEnd(); ++it)
        text += (text.isEmpty() ? "" : ",") + wertText(it.key(), false) + ':'
                + wertText(it.value(), zeit || it.key().endsWith(QLatin1String("_s")));
    return text;
}

QByteArray wertText(const QJsonValue& wert, bool zeit)
{
    if (wert.isObject())
        return '{' + objektText(wert.toObject(), zeit) + '}';
    if (wert.isArray()) {
        QByteArray text = "[";
        // The text already holds the bracket, so a size above 1 means an element came before.
        for (const QJsonValue& w : wert.toArray())
            text += (text.size() > 1 ? "," : "") + wertText(w, zeit);
        return text + ']';
    }
    if (zeit && wert.isDouble()) {
        QByteArray text = QByteArray::number(wert.toDouble(), 'f', 6);
        // Trims 2.500000 to 2.5 but 3.000000 only to 3.0, so the decimal point stays.
        while (text.endsWith('0') && !text.endsWith(".0"))
            text.chop(1);
        return text;
    }
    // A scalar as Qt writes it inside a list, without the brackets.
    return QJsonDocument(QJsonArray{wert}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
}

// Both arguments are evaluated before the call, so the value must be computable even when null is
// returned.
QJsonValue oderNull(bool da, const QJsonValue& wert) { return da ? wert : QJsonValue(QJsonValue::Null); }

}  // namespace

QString formatName(const char* aufruf)
{
    return QStringLiteral("oplin-%1/%2").arg(QLatin1String(aufruf)).arg(Schemaversion);
}

QJsonArray feldJson(const TLoesung& feld)
{
    QJsonArray a;
    for (const TLage& l : feld)
        a.append(QJsonArray{l.Karte, l.Drehung});
    return a;
}

QJsonValue drehenJson(int32_t suche, int32_t drehstrategie)
{
    // Because of that, drehstrategie must be a valid index into Drehnamen for every search, not
    // just for search 2.
    return oderNull(suche == 2, QLatin1String(Drehnamen[drehstrategie]));
}

QJsonArray tiefenJson(const std::array<int64_t, 9>& zahlen)
{
    QJsonArray a;
    // int64_t may be a different type from qint64, and the cast picks the right QJsonValue
    // constructor.
    for (const int64_t n : zahlen)
        a.append(static_cast<qint64>(n));
    return a;
}

QJsonValue seedJson(const std::optional<uint64_t>& seed)
{
    // value_or gives a placeholder when there is no seed. The 0 is then replaced by null.
    return oderNull(seed.has_value(), static_cast<qint64>(seed.value_or(0)));
}

QJsonObject laufJson(const TLaufbericht& l)
{
    // A run can reach its goal unsolved: with Ziel 30 and Summe 32, ziel_erreicht is true and
    // geloest false. A negative Beste means there is no best field, and both of its members become
    // null together. zeit_s relies on its ending to be written as a time.
    return {
        {QStringLiteral("suche"), QLatin1String(Kurznamen[l.Suche])},
        {QStringLiteral("drehen"), drehenJson(l.Suche, l.Drehstrategie)},
        {QStringLiteral("seed"), seedJson(l.Seed)},
        {QStringLiteral("ziel"), l.Ziel},
        {QStringLiteral("startfeld"), feldJson(l.Startfeld)},
        {QStringLiteral("feld"), feldJson(l.Feld)},
        {QStringLiteral("tabelpoints"), l.Summe},
        {QStringLiteral("geloest"), l.Summe == 36},
        {QStringLiteral("ziel_erreicht"), l.Summe >= l.Ziel},
        {QStringLiteral("vollstaendig"), l.Vollstaendig},
        {QStringLiteral("schritte"), static_cast<qint64>(l.Schritte)},
        {QStringLiteral("zeit_s"), static_cast<double>(l.Mikrosekunden) / 1e6},
        {QStringLiteral("beste_tabelpoints"), oderNull(l.Beste >= 0, l.Beste)},
        {QStringLiteral("bestes_feld"), oderNull(l.Beste >= 0, feldJson(l.BestesFeld))},
        {QStringLiteral("abgebrochen"), !l.Abbruch.isEmpty()},
        {QStringLiteral("abbruch"), oderNull(!l.Abbruch.isEmpty(), l.Abbruch)},
    };
}

QByteArray jsonInneres(const QJsonObject& objekt) { return objektText(objekt); }

// The compact text has no line breaks inside, since JSON escapes them in strings, so each object
// takes exactly one line.
QByteArray jsonZeile(const QJsonObject& objekt) { return '{' + objektText(objekt) + "}\n"; }

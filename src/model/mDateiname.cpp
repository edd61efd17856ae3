// File names as bytes, kept through a QString.
#include "mDateiname.h"

namespace {

constexpr char16_t Erster = 0xDC80;  // byte 0x80; bytes below are ASCII and always valid

// Whether name[i] stands for an odd byte: in the range, and not the second
// half of a character beyond U+FFFF (whose first half comes before it).
bool istFremd(const QString& name, qsizetype i)
{
    const char16_t c = name[i].unicode();
    return c >= Erster && c <= Erster + 0x7F && !(i > 0 && name[i - 1].isHighSurrogate());
}

// The length of the valid UTF-8 sequence at bytes[i], 0 when there is none.
qsizetype gueltigeLaenge(const QByteArray& bytes, qsizetype i)
{
    const auto b = [&](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char erstes = b(i);
    if (erstes < 0x80)
        return 1;
    const qsizetype laenge = erstes >= 0xC2 && erstes <= 0xDF ? 2 : erstes >= 0xE0 && erstes <= 0xEF ? 3
                             : erstes >= 0xF0 && erstes <= 0xF4                                       ? 4
                                                                                                      : 0;
    if (laenge == 0 || i + laenge > bytes.size())
        return 0;
    for (qsizetype k = 1; k < laenge; ++k)
        if ((b(i + k) & 0xC0) != 0x80)
            return 0;
    // Neither overlong, nor a surrogate, nor beyond U+10FFFF.
    const unsigned char zweites = b(i + 1);
    if ((erstes == 0xE0 && zweites < 0xA0) || (erstes == 0xED && zweites > 0x9F) || (erstes == 0xF0 && zweites < 0x90)
        || (erstes == 0xF4 && zweites > 0x8F))
        return 0;
    return laenge;
}

}  // namespace

QString ausBytes(const QByteArray& bytes)
{
    QString text;
    for (qsizetype i = 0; i < bytes.size();) {
        const qsizetype laenge = gueltigeLaenge(bytes, i);
        if (laenge == 0) {
            text += QChar(static_cast<char16_t>(Erster + (static_cast<unsigned char>(bytes[i]) - 0x80)));
            ++i;
        } else {
            text += QString::fromUtf8(bytes.constData() + i, laenge);
            i += laenge;
        }
    }
    return text;
}

QByteArray dateinameBytes(const QString& name)
{
    QByteArray bytes;
    qsizetype anfang = 0;  // of the valid text not yet converted
    for (qsizetype i = 0; i <= name.size(); ++i)
        if (i == name.size() || istFremd(name, i)) {
            bytes += QStringView(name).mid(anfang, i - anfang).toUtf8();
            if (i < name.size())
                bytes += static_cast<char>(name[i].unicode() - Erster + 0x80);
            anfang = i + 1;
        }
    return bytes;
}

bool hatFremdeBytes(const QString& name)
{
    for (qsizetype i = 0; i < name.size(); ++i)
        if (istFremd(name, i))
            return true;
    return false;
}

QString lesbar(const QString& name)
{
    QString text;
    for (qsizetype i = 0; i < name.size(); ++i)
        text += istFremd(name, i) ? QStringLiteral("\\x%1").arg(name[i].unicode() - Erster + 0x80, 2, 16, QLatin1Char('0'))
                                  : QString(name[i]);
    return text;
}

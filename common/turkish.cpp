#include "common/turkish.h"

#include <QRegularExpression>

QString TurkceBuyukHarf(const QString &text)
{
    QString out = text;
    out.replace(QChar(u'i'), QChar(u'İ'));
    out.replace(QChar(u'ı'), QChar(u'I'));
    return out.toUpper();
}

QString turkishLower(const QString &text)
{
    QString out = text;
    out.replace(QChar(u'I'), QChar(u'ı'));
    out.replace(QChar(u'İ'), QChar(u'i'));
    return out.toLower();
}

QString turkishFold(const QString &text)
{
    return TurkceBuyukHarf(text);
}

QString dateText(const QDate &date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QString timeText(const QTime &time)
{
    return time.toString(QStringLiteral("HH:mm:ss"));
}

QString momentText(const QDateTime &moment)
{
    const QTime t = moment.time();
    if (t.hour() == 0 && t.minute() == 0 && t.second() == 0)
        return dateText(moment.date());
    return dateText(moment.date()) + QLatin1Char(' ') + timeText(t);
}

std::optional<QDateTime> parseMoment(const QString &text)
{
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*(\d{1,2})\.(\d{1,2})\.(\d{4})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?)?\s*$)"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!date.isValid())
        return std::nullopt;
    QTime time(0, 0, 0);
    if (m.capturedLength(4) > 0) {
        time = QTime(m.captured(4).toInt(), m.captured(5).toInt(),
                     m.capturedLength(6) > 0 ? m.captured(6).toInt() : 0);
        if (!time.isValid())
            return std::nullopt;
    }
    return QDateTime(date, time);
}

std::optional<QDate> parseDate(const QString &text)
{
    const std::optional<QDateTime> moment = parseMoment(text);
    if (!moment)
        return std::nullopt;
    return moment->date();
}

QLocale turkishLocale()
{
    return QLocale(QLocale::Turkish, QLocale::Turkey);
}

void BolgeselAyarlariYap()
{
    QLocale::setDefault(turkishLocale());
}

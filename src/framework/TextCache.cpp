#include "TextCache.h"

#include <QColor>
#include <QFontMetrics>
#include <algorithm>

namespace {

QString Key(const QFont& font, const QString& text)
{
    // The key spells family, size, weight and style; the pixel size is part of it.
    return font.key() + QLatin1Char('\x1f') + text;
}

} // namespace

TTextCache& TTextCache::Course()
{
    static TTextCache cache(CourseLineBudget, CourseWidthCount);
    return cache;
}

int TTextCache::Width(const QFont& font, const QString& text)
{
    const QString key = Key(font, text);
    const auto found = widths_.constFind(key);
    if (found != widths_.constEnd())
        return found.value();
    const int width = QFontMetrics(font).horizontalAdvance(text);
    // Widths are small and many: when there are too many the whole table starts again.
    if (widths_.size() >= widthCount_)
        widths_.clear();
    widths_.insert(key, width);
    return width;
}

std::shared_ptr<const TTextCache::TSmoothLine> TTextCache::SmoothLine(const QString& line, const QFont& font,
                                                                      const QColor& colour,
                                                                      const std::function<TSmoothLine()>& make)
{
    const QString key = colour.name(QColor::HexArgb) + Key(font, line);
    const auto kept = lines_.find(key);
    if (kept != lines_.end()) {
        kept->used = ++uses_;
        return kept->line;
    }
    auto made = std::make_shared<const TSmoothLine>(make());
    const qint64 bytes = made->Bytes();
    if (bytes > lineBudget_)
        return made;
    while (lineBytes_ + bytes > lineBudget_) {
        const auto oldest = std::min_element(lines_.begin(), lines_.end(), [](const TLineEntry& a, const TLineEntry& b) {
            return a.used < b.used;
        });
        lineBytes_ -= oldest->line->Bytes();
        lines_.erase(oldest);
    }
    lineBytes_ += bytes;
    lines_.insert(key, TLineEntry{made, ++uses_});
    return made;
}

void TTextCache::Clear()
{
    widths_.clear();
    lines_.clear();
    lineBytes_ = 0;
}

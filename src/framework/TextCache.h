#pragma once

#include <QByteArray>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>

// What the text writer worked out before: pages are met again and again with the same texts, and
// measuring and smoothing a line costs more than using it. Widths are found by the font's key and
// the text; smoothed lines also by their colour. Both stay within their bounds, the least
// recently used lines going first. For the user-interface thread only.
class TTextCache {
public:
    // A line drawn smooth on white, and how strongly each of its pixels carries the ink (0..255).
    struct TSmoothLine {
        QImage smoothed;
        QByteArray ink;
        qint64 Bytes() const { return smoothed.sizeInBytes() + ink.size(); }
    };

    static constexpr qint64 CourseLineBudget = 1LL * 1024 * 1024;
    static constexpr int CourseWidthCount = 20000;

    TTextCache(qint64 lineBudget, int widthCount) : lineBudget_(lineBudget), widthCount_(widthCount) {}

    // The one cache the course's text writers share.
    static TTextCache& Course();

    // The text's width in the font, measured once.
    int Width(const QFont& font, const QString& text);
    // The line smoothed in the font and colour; make is run only when it is not kept.
    std::shared_ptr<const TSmoothLine> SmoothLine(const QString& line, const QFont& font, const QColor& colour,
                                                  const std::function<TSmoothLine()>& make);

    qint64 LineBytes() const { return lineBytes_; }
    int Widths() const { return static_cast<int>(widths_.size()); }
    void Clear();

private:
    struct TLineEntry {
        std::shared_ptr<const TSmoothLine> line;
        quint64 used = 0;
    };

    qint64 lineBudget_;
    int widthCount_;
    QHash<QString, int> widths_;
    QHash<QString, TLineEntry> lines_;
    quint64 uses_ = 0;
    qint64 lineBytes_ = 0;
};

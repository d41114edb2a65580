#pragma once

#include <QString>

// The words on the car trip's road signs: the kit letters them onto the sign pictures, and the
// trip page notes them on the sign it shows so that the voice reads what the learner sees. The
// warning triangle carries no words.
namespace RoadSignWords {

inline const QString Restaurant = QStringLiteral("VENDÉGLŐ");
inline const QString Stop = QStringLiteral("STOP");
inline const QString SignpostPlace = QStringLiteral("Egérvár");
inline const QString SignpostDistance = QStringLiteral("3 km");

} // namespace RoadSignWords

#pragma once
// The pictures of the side windows: the start window's artwork and its two
// buttons, the how-to-play picture, the about logo and the window icon.

#include <QImage>
#include <QString>

namespace assets {

QImage MakeWelcome();                      // 512 x 300
QImage MakeButton(const QString& caption); // 120 x 30
QImage MakeLearn();                        // 512 x 512
QImage MakeAboutLogo();                    // 128 x 128
QImage MakeIcon(int size);                 // size x size, transparent ground

} // namespace assets

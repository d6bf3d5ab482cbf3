// The wizard's pictures, drawn with GDI into whatever rectangle they get.
#pragma once

#include "image.h"

namespace kovrin::setup {

ui::TPicture BackgroundPicture();
ui::TPicture WelcomePicture();
ui::TPicture ReadingPicture();
ui::TPicture ExitPicture();
ui::TPicture LowSpacePicture();
// Under the gauge of the drive in use.
ui::TPicture DiskPicture();
// Under the gauge of the installation's progress.
ui::TPicture InstallPicture();

}  // namespace kovrin::setup

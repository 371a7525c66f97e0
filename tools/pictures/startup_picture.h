#pragma once
// The start-up picture "/tvcss/prog.gif": the product name beside an
// eight-pointed star on a teal band, drawn here so that it is our own.
#include "pictures/gif_writer.h"

namespace qalamora::data {

IndexedImage DrawStartupPicture();

}  // namespace qalamora::data

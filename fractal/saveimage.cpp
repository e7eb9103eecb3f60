// Saving the picture to a file.
#include "fractal/childview.h"

void CChildView::SaveImage() {}

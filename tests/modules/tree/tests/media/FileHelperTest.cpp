/*
 * Reports through the exit code: 0 while PicturePath returns 1.
 */
#include "media/helper/FileHelper.h"
int main() {
    return PicturePath() == 1 ? 0 : 1;
}

/*
 * Declares PicturePath, so that the inline SoundNames can call it.
 */
#pragma once
int PicturePath();

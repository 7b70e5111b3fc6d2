/*
 * Declares the function that returns the sea chapter's look by value.
 */
#pragma once

#include "content/track/ChapterLook.h"

ChapterLook SeaLook();

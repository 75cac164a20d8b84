#pragma once
// Forced into the engine, test and benchmark programs: the content folders as expressions.
#include "platform/core/BuildPaths.h"

#define ORVIK_CONTENT_DIR (::Platform::BuildPaths::ContentDir())
#define ORVIK_GENERATED_CONTENT_DIR (::Platform::BuildPaths::GeneratedContentDir())

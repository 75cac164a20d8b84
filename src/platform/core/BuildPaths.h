#pragma once
// Folders fixed when the build was configured: the shipped content in the source tree
// and the content compiled from it under the build tree. Kept in one generated source
// file so that no other file's compilation depends on where the tree lives.

namespace Platform::BuildPaths
{
const char* ContentDir();
const char* GeneratedContentDir();
const char* SourceDir();
} // namespace Platform::BuildPaths

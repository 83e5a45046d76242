// Reading a settings file from an archive member or, with no archive, from a loose file.
#pragma once
#include <string>
#include <string_view>

class CArchive;
class CSettingIni;

// The settings-file reader's Load (path, archive or none): the member `name` of the archive, or
// the loose file `name` below `folder` when there is no archive. 1 when it was read, else 0.
int LoadSettingIni(CSettingIni& ini, std::string_view name, CArchive* archive, const std::string& folder = ".");

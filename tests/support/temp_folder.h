#pragma once

#include <string>
#include <string_view>

/// A fresh folder that is removed again with all that is in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    /// Writes a file at a relative path, making its folders.
    void Write(std::string_view file, std::string_view bytes) const;

private:
    std::string path_;
};

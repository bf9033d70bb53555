/*
 * Carries finished text or bytes between the typed templates in the header and the disk. JSON
 * passes through EncodeContent on the way out and DecodeContent on the way in, while CBOR and XML
 * are written without the cipher step. All writes end in WriteWhole, so a failed write is logged
 * in one place. Content is complete in memory before a write starts, so a failed encoding never
 * touches the existing file.
 */
#include "framework/core/persistence/SerializeHelper.h"

#include <filesystem>
#include <iterator>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/platform/AtomicFile.h"
#include "framework/core/app/Settings.h"
#include "framework/core/persistence/EncryptUtil.h"
#include "framework/core/ports/RelativeFileReader.h"
#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {
namespace {

// The what text only prefixes the log line; the result goes back whole so that WriteJsonFile can
// tell its caller the reason.
engine::FileWriteResult WriteWhole(const std::string& path, std::string_view bytes, const char* what) {
    engine::FileWriteResult result = engine::AtomicFile::write(path, bytes);
    if (!result) Log::e("{0}: {1}", what, result.error);
    return result;
}

}  // namespace

// Both texts are asked for again at each encode and decode, so a file reads back only under the
// settings it was written with.
std::string SerializeHelper::CipherKey() { return Settings::Get("save_cipher_key", "nulfrabdetq"); }
std::string SerializeHelper::CipherIV() { return Settings::Get("save_cipher_iv", "pmrtqhlvbgo"); }

// A missing reader is logged here; a null from the reader itself is passed on without a log line.
std::optional<std::vector<std::uint8_t>> SerializeHelper::ReadRelative(const std::string& path) {
    std::shared_ptr<IRelativeFileReader> reader = ServiceSlot<IRelativeFileReader>::Get();
    if (!reader) {
        Log::e("DeserializeJson: no file manager to read {0}", path);
        return std::nullopt;
    }
    return reader->ReadRelative(path);
}

std::optional<std::string> SerializeHelper::EncodeContent(const std::string& json, bool encry) {
    if (!encry) return json;
    return EncryptUtil::AesStr(json, CipherKey(), CipherIV());
}

// Plain content is copied, so the result does not depend on the buffer behind the view.
std::optional<std::string> SerializeHelper::DecodeContent(std::string_view content, bool encry) {
    if (!encry) return std::string(content);
    return EncryptUtil::UnAesStr(content, CipherKey(), CipherIV());
}

engine::FileWriteResult SerializeHelper::WriteJsonText(const std::string& path, const std::string& json, bool encry) {
    std::optional<std::string> content = EncodeContent(json, encry);
    if (!content) {
        Log::e("SerializeJson: cannot encipher the record for {0}", path);
        return {false, "cannot encipher the record"};
    }
    return WriteWhole(path, *content, "SerializeJson");
}

// Loaded means only that the text was obtained; ReadJsonFile still lowers it to Damaged when the
// text does not parse into the record. For every other status text holds nothing usable.
JsonFileStatus SerializeHelper::ReadJsonFileText(const std::string& path, bool encry,
                                                 std::optional<std::string>& text) {
    std::string error;
    std::optional<std::string> content = engine::AtomicFile::read(path, error);
    if (!content) {
        // No content and no error message means there is no such file, which is not logged.
        if (error.empty()) return JsonFileStatus::Missing;
        Log::e("DeserializeJson: {0}", error);
        return JsonFileStatus::Unreadable;
    }
    // Tested before deciphering, so that a zero-length file is reported as Empty and not as
    // Damaged.
    if (content->empty()) return JsonFileStatus::Empty;
    text = DecodeContent(*content, encry);
    if (!text) {
        Log::w("DeserializeJson Failed!");
        return JsonFileStatus::Damaged;
    }
    return JsonFileStatus::Loaded;
}

// Takes the JSON text as its source and re-encodes it, so a record is mapped by the same code for
// both forms.
bool SerializeHelper::WriteBinaryFromJson(const std::string& path, const std::string& json) {
    std::optional<std::string> bytes = json_io::CborOfJsonText(json);
    if (!bytes) {
        Log::e("SerializeBinary: cannot encode the record");
        return false;
    }
    return static_cast<bool>(WriteWhole(path, *bytes, "SerializeBinary"));
}

bool SerializeHelper::WriteXml(const std::string& path, tinyxml2::XMLDocument& document) {
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    // CStrSize counts the terminating zero.
    std::string_view text(printer.CStr(),
                          printer.CStrSize() > 0 ? static_cast<std::size_t>(printer.CStrSize() - 1) : 0);
    return static_cast<bool>(WriteWhole(path, text, "SerializeXML"));
}

bool SerializeHelper::LoadXml(const std::string& path, tinyxml2::XMLDocument& document, std::string& problem) {
    std::optional<std::string> text = ReadFile(path);
    if (!text) {
        problem = "the file cannot be read";
        return false;
    }
    // Parse copies the characters into the document, so text may go out of scope on return.
    if (document.Parse(text->data(), text->size()) != tinyxml2::XML_SUCCESS) {
        problem = document.ErrorStr() ? document.ErrorStr() : "bad XML";
        return false;
    }
    return true;
}

std::optional<std::string> SerializeHelper::ReadStream(std::istream& stream) {
    // Stream buffer iterators take raw bytes without skipping whitespace, which binary CBOR
    // depends on. An empty stream gives an empty string, not null.
    std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (stream.bad()) return std::nullopt;
    return bytes;
}

std::optional<std::string> SerializeHelper::ReadFile(const std::string& path) { return engine::AtomicFile::read(path); }

bool SerializeHelper::IsFile(const std::string& path) {
    // The error_code overload does not throw; a missing path, a folder or a failed query all
    // answer false.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace Morvik

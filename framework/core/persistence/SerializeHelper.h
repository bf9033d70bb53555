#pragma once
// Objects to files and back: JSON (optionally enciphered), a binary form
// (CBOR) and XML, all driven by the class's FieldTable; JSON and CBOR go
// through nlohmann-json (see JsonMapping).
//
// Enciphered JSON files hold Base64(AES-128-CBC(UTF-8 compact JSON)) with the
// key and IV derived from the save-file cipher settings; see EncryptUtil.
// Every write replaces the file atomically: the old content stays in place
// until the new one is complete on disk.
#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "framework/core/log/Log.h"
#include "framework/core/persistence/FieldTable.h"

namespace Morvik {

// What reading a JSON file found. Damaged: read, but not a record (it does not
// decipher or parse). Unreadable: there, but could not be read (permissions, a
// folder in its place); nothing is known of its content.
enum class JsonFileStatus { Loaded, Missing, Empty, Damaged, Unreadable };

template <typename T>
struct JsonFileResult {
    JsonFileStatus status = JsonFileStatus::Missing;
    std::unique_ptr<T> object;  // set only when Loaded
};

class SerializeHelper {
public:
    // The save-file cipher texts: settings "save_cipher_key" and
    // "save_cipher_iv" (see Settings), defaulting to the shipped values so
    // existing files stay readable.
    static std::string CipherKey();
    static std::string CipherIV();

    template <MappedClass T>
    static std::string ToJsonText(const T& obj) {
        return json_io::SaveJsonText([&obj](json_io::Out& tree) { ValueCodec<T>::ToJson(obj, tree); });
    }

    // Null (after a log line naming the problem) when text is not a T.
    template <MappedClass T>
    static std::unique_ptr<T> FromJsonText(std::string_view text) {
        auto object = std::make_unique<T>();
        std::string problem;
        switch (json_io::ReadJsonText(text, {&ValueCodec<T>::kSink, object.get()}, problem)) {
            case json_io::ReadResult::Ok: return object;
            case json_io::ReadResult::NotJson:
                Log::e("DeserializeJson: the text is not valid JSON ({0})", problem);
                break;
            case json_io::ReadResult::NoMatch: Log::e("JSON does not match the record: {0}", problem); break;
        }
        return nullptr;
    }

    template <MappedClass T>
    static bool SerializeJson(const std::string& path, const T* obj, bool encry) {
        return static_cast<bool>(WriteJsonFile(path, obj, encry));
    }
    // SerializeJson, answering why a write failed (code: the errno, when the system said no).
    template <MappedClass T>
    static engine::FileWriteResult WriteJsonFile(const std::string& path, const T* obj, bool encry) {
        if (path.empty()) {
            Log::w("SerializeJson Without Valid Path.");
            return {false, "no path"};
        }
        if (!obj) {
            Log::w("SerializeJson obj is Null.");
            return {false, "no record"};
        }
        return WriteJsonText(path, ToJsonText(*obj), encry);
    }
    template <MappedClass T>
    static bool SerializeJson(const std::string& path, const T& obj, bool encry) {
        return SerializeJson(path, &obj, encry);
    }

    // The file, told apart: missing, empty, damaged (logged) or loaded.
    template <MappedClass T>
    static JsonFileResult<T> ReadJsonFile(const std::string& path, bool encry) {
        JsonFileResult<T> result;
        std::optional<std::string> text;
        result.status = ReadJsonFileText(path, encry, text);
        if (result.status != JsonFileStatus::Loaded) return result;
        result.object = FromJsonText<T>(*text);
        if (!result.object) {
            Log::w("DeserializeJson Failed!");
            result.status = JsonFileStatus::Damaged;
        }
        return result;
    }

    template <MappedClass T>
    static std::unique_ptr<T> DeserializeJson(const std::string& path, bool encry) {
        if (path.empty()) {
            Log::w("DeserializeJson Without Valid Path.");
            return nullptr;
        }
        return ReadJsonFile<T>(path, encry).object;
    }

    // Reads the whole stream and closes it.
    template <MappedClass T>
    static std::unique_ptr<T> DeserializeJson(std::unique_ptr<std::istream> stream, bool encry) {
        if (!stream) {
            Log::w("DeserializeJson Failed!");
            return nullptr;
        }
        std::optional<std::string> bytes = ReadStream(*stream);
        stream.reset();
        if (!bytes) {
            Log::e("DeserializeJson: the stream cannot be read");
            Log::w("DeserializeJson Failed!");
            return nullptr;
        }
        return FromContent<T>(*bytes, encry);
    }

    template <MappedClass T>
    static std::unique_ptr<T> DeserializeJsonRelativePath(const std::string& path, bool encry) {
        if (path.empty()) {
            Log::w("DeserializeJson Without Valid Path.");
            return nullptr;
        }
        std::optional<std::vector<std::uint8_t>> bytes = ReadRelative(path);
        if (!bytes) return nullptr;
        return FromContent<T>(std::string(bytes->begin(), bytes->end()), encry);
    }

    // Binary form: CBOR of the same members as the JSON form.
    template <MappedClass T>
    static bool SerializeBinary(const std::string& path, const T* obj) {
        if (path.empty()) {
            Log::w("SerializeBinary Without Valid Path.");
            return false;
        }
        if (!obj) {
            Log::w("SerializeBinary obj is Null.");
            return false;
        }
        return WriteBinaryFromJson(path, ToJsonText(*obj));
    }

    template <MappedClass T>
    static std::unique_ptr<T> DeserializeBinary(std::unique_ptr<std::istream> stream) {
        std::optional<std::string> bytes = stream ? ReadStream(*stream) : std::nullopt;
        stream.reset();
        std::string problem;
        auto object = bytes ? FromBinary<T>(*bytes, problem) : nullptr;
        if (!object) {
            Log::e(problem.empty() ? std::string("the stream cannot be read") : problem);
            Log::w("DeserializeBinary Failed!");
        }
        return object;
    }

    template <MappedClass T>
    static std::unique_ptr<T> DeserializeBinary(const std::string& path) {
        if (path.empty()) {
            Log::w("DeserializeBinary Without Valid Path.");
            return nullptr;
        }
        if (!IsFile(path)) {
            Log::w("DeserializeBinary File Not Exit.");
            return nullptr;
        }
        std::optional<std::string> bytes = ReadFile(path);
        std::string problem = bytes ? std::string() : std::string("the file cannot be read");
        auto object = bytes ? FromBinary<T>(*bytes, problem) : nullptr;
        if (!object) Log::w("DeserializeBinary Failed:{0}", problem);
        return object;
    }

    // XML: one element per member, list and map items as <item> (map items
    // with a key attribute), null holders as nil="true".
    template <MappedClass T>
    static bool SerializeXML(const std::string& path, const T* obj) {
        if (path.empty()) {
            Log::w("SerializeXML Without Valid Path.");
            return false;
        }
        if (!obj) {
            Log::w("SerializeXML obj is Null.");
            return false;
        }
        tinyxml2::XMLDocument document;
        document.InsertEndChild(document.NewDeclaration());
        tinyxml2::XMLElement* root = document.NewElement(XmlRootName<T>().c_str());
        document.InsertEndChild(root);
        ValueCodec<T>::ToXml(*obj, root);
        return WriteXml(path, document);
    }

    template <MappedClass T>
    static std::unique_ptr<T> DeserializeXML(const std::string& path) {
        if (path.empty()) {
            Log::w("DeserializeXML Without Valid Path.");
            return nullptr;
        }
        if (!IsFile(path)) {
            Log::w("DeserializeXML File Not Exit.");
            return nullptr;
        }
        tinyxml2::XMLDocument document;
        std::string problem;
        std::unique_ptr<T> object;
        if (!LoadXml(path, document, problem)) {
            // problem says why
        } else if (!document.RootElement()) {
            problem = "no root element";
        } else {
            object = std::make_unique<T>();
            MappingError error;
            if (!ValueCodec<T>::FromXml(document.RootElement(), *object, error)) {
                problem = error.message;
                object.reset();
            }
        }
        if (!object) Log::w("DeserializeXML Failed:{0}", problem);
        return object;
    }

    // File content of a JSON text: enciphered Base64 or the text itself.
    [[nodiscard]] static std::optional<std::string> EncodeContent(const std::string& json, bool encry);
    // The JSON text of a file content; null (logged) when it cannot be deciphered.
    [[nodiscard]] static std::optional<std::string> DecodeContent(std::string_view content, bool encry);

private:
    template <typename T>
    static std::string XmlRootName() {
        if constexpr (requires { T::TYPE_NAME; }) {
            std::string_view name = T::TYPE_NAME;
            auto dot = name.rfind('.');
            return std::string(dot == std::string_view::npos ? name : name.substr(dot + 1));
        } else {
            return "Object";
        }
    }

    template <MappedClass T>
    static std::unique_ptr<T> FromContent(const std::string& content, bool encry) {
        if (content.empty()) return nullptr;
        std::optional<std::string> text = DecodeContent(content, encry);
        std::unique_ptr<T> object = text ? FromJsonText<T>(*text) : nullptr;
        if (!object) Log::w("DeserializeJson Failed!");
        return object;
    }

    template <MappedClass T>
    static std::unique_ptr<T> FromBinary(const std::string& bytes, std::string& problem) {
        auto object = std::make_unique<T>();
        if (json_io::ReadCbor(bytes, {&ValueCodec<T>::kSink, object.get()}, problem) != json_io::ReadResult::Ok)
            return nullptr;
        return object;
    }

    static engine::FileWriteResult WriteJsonText(const std::string& path, const std::string& json, bool encry);
    static JsonFileStatus ReadJsonFileText(const std::string& path, bool encry, std::optional<std::string>& text);
    static bool WriteBinaryFromJson(const std::string& path, const std::string& json);
    static bool WriteXml(const std::string& path, tinyxml2::XMLDocument& document);
    static bool LoadXml(const std::string& path, tinyxml2::XMLDocument& document, std::string& problem);
    static std::optional<std::string> ReadStream(std::istream& stream);
    static std::optional<std::string> ReadFile(const std::string& path);
    static std::optional<std::vector<std::uint8_t>> ReadRelative(const std::string& path);
    static bool IsFile(const std::string& path);
};

}  // namespace Morvik

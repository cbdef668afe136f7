// SPDX-License-Identifier: MIT
#include "platform/CloudSaveObject.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>

namespace cloud {

namespace {
constexpr const char* kSaveTimeKey = "vux_CloudSaveTimeData";
// The years 1970 to 9999, as the game's clock allows.
constexpr double kLatestTime = 253402300799.0;

bool isTime(const rapidjson::Value& v) {
    return v.IsNumber() && std::isfinite(v.GetDouble()) && v.GetDouble() >= 0 &&
           v.GetDouble() <= kLatestTime;
}
}  // namespace

std::string writeSaveObject(const SaveObject& object) {
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> w(out);
    w.StartObject();
    w.Key("format");
    w.Int(1);
    w.Key("savedAt");
    w.Double(object.savedAt);
    w.Key("device");
    w.String(object.device.c_str(), static_cast<rapidjson::SizeType>(object.device.size()));
    w.Key("document");
    w.String(object.document.c_str(), static_cast<rapidjson::SizeType>(object.document.size()));
    w.EndObject();
    return std::string(out.GetString(), out.GetSize());
}

std::optional<SaveObject> readSaveObject(const std::string& text) {
    rapidjson::Document doc;
    doc.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (doc.HasParseError() || !doc.IsObject()) return std::nullopt;
    const auto format = doc.FindMember("format");
    const auto savedAt = doc.FindMember("savedAt");
    const auto device = doc.FindMember("device");
    const auto document = doc.FindMember("document");
    if (format == doc.MemberEnd() || !format->value.IsInt() || format->value.GetInt() != 1)
        return std::nullopt;
    if (savedAt == doc.MemberEnd() || !isTime(savedAt->value)) return std::nullopt;
    if (device == doc.MemberEnd() || !device->value.IsString()) return std::nullopt;
    if (document == doc.MemberEnd() || !document->value.IsString()) return std::nullopt;
    SaveObject object;
    object.savedAt = savedAt->value.GetDouble();
    object.device.assign(device->value.GetString(), device->value.GetStringLength());
    object.document.assign(document->value.GetString(), document->value.GetStringLength());
    return object;
}

double saveTimeOf(const std::string& saveTimeDocument) {
    rapidjson::Document doc;
    doc.Parse(saveTimeDocument.data(), saveTimeDocument.size());
    if (doc.HasParseError() || !doc.IsObject()) return 0;
    const auto it = doc.FindMember(kSaveTimeKey);
    return it != doc.MemberEnd() && isTime(it->value) ? it->value.GetDouble() : 0;
}

std::string saveTimeDocument(double seconds) {
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> w(out);
    w.StartObject();
    w.Key(kSaveTimeKey);
    w.Double(seconds);
    w.EndObject();
    return std::string(out.GetString(), out.GetSize());
}

}  // namespace cloud

// Writes the seed corpora of the fuzz targets from the shipped content into the build
// tree: the files as they ship, and the derived forms the game reads at run time (single
// level entries, replay texts, MessagePack and Base64 records, settings files).
//
//   make_seeds <content dir> <generated content dir> <output dir>

#include "config/constants/ConstantsHelp.h"
#include "frame/util/Base64Helper.h"
#include "match/session/level/LevelDataCodec.h"
#include "net/team/TeamFrame.h"
#include "net/team/TeamMessages.h"
#include "platform/core/Log.h"
#include "platform/engine/SaveRecord.h"
#include "platform/engine/Skeleton.h"
#include "platform/framework/SettingComponent.h"
#include "teamserver/TeamWorld.h"
#include "town/furniture/FurnitureSpineActionData.h"
#include "town/map/MapFileCodec.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace Orvik;

namespace
{
fs::path g_Out;

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Seed(const std::string& target, const std::string& name, const std::string& bytes)
{
    const fs::path folder = g_Out / target;
    fs::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<fs::path> Files(const fs::path& folder, const std::string& extension)
{
    std::vector<fs::path> files;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
    {
        std::fprintf(stderr, "usage: make_seeds <content dir> <generated content dir> <output dir>\n");
        return 2;
    }
    Platform::Log::SetConsoleEnabled(false);
    const fs::path content = argv[1];
    const fs::path generated = argv[2];
    g_Out = argv[3];
    const fs::path configs = content / "Assets/GameMain/Configs";

    // level files, their entries and replays of their levels
    int entries = 0;
    for (const auto& file : Files(generated / "Assets/GameMain/Configs", ".bytes"))
    {
        const std::string bytes = ReadAll(file);
        Seed("fuzz_level_file", file.filename().string(), bytes);
        auto decoded = LevelDataCodec::DecodeLevelFile(bytes);
        if (!decoded.Ok()) continue;
        for (size_t i = 0; i < decoded.value->size() && i < 8; ++i)
        {
            const LevelConfigDefinition& entry = (*decoded.value)[i];
            const std::string name = file.stem().string() + "-" + std::to_string(i);
            Seed("fuzz_level_entry", name, LevelDataCodec::EncodeLevelEntry(entry));
            if (!entry.detailRaw) continue;
            nlohmann::ordered_json replay = {{"l", *entry.detailRaw}, {"s", 1000 + entries}};
            replay["o"] = nlohmann::ordered_json::array();
            replay["p"] = nlohmann::ordered_json::object();
            Seed("fuzz_replay", name + ".json", replay.dump());
            if (i == 0)
            {
                Seed("fuzz_base64", name + "-level", std::string(1, '\x01') + *entry.detailRaw);
            }
            ++entries;
        }
    }

    // data tables: "<TableName>\n" then the file
    for (const auto& file : Files(content / "tables", ".txt"))
    {
        const std::string name = file.stem().string();
        const std::string text = ReadAll(file);
        Seed("fuzz_table_text", name, name + "\n" + text);
        const std::string bytes = ReadAll(generated / "Assets/GameMain/DataTables" / (name + ".bytes"));
        if (bytes.empty()) continue;
        Seed("fuzz_table_binary", name, name + "\n" + bytes);
        if (bytes.size() < 4096) Seed("fuzz_seven_bit_int", name, bytes);
    }

    // configuration files as shipped
    Seed("fuzz_app_config", "AppConfig.json", ReadAll(content / "StreamingAssets/AppConfig.json"));
    Seed("fuzz_version_file", "version.json", ReadAll(content / "StreamingAssets/version.json"));
    Seed("fuzz_ab_config", "ABTest.json", ReadAll(configs / "ABTest.json"));
    // guide scripts: '\1' then the selection file, '\0' then a guide file
    for (const auto& file : Files(content / "guide", ".json"))
        Seed("fuzz_guide_file", file.stem().string(),
             std::string(file.stem() == "GuideAb" ? "\x01" : "\x00", 1) + ReadAll(file));
    const std::string constantsJson = ReadAll(configs / "Constants.json");
    Seed("fuzz_constants", "Constants.json", constantsJson);
    if (auto constants = ConstantsHelp::ParseConstantsJson(constantsJson))
    {
        const std::string packed = ConstantsHelp::EncodeConstantsMsgPack(*constants);
        Seed("fuzz_msgpack_records", "constants", std::string(1, '\x00') + packed);
        Seed("fuzz_constants_reply", "ConstantCache.dat", Base64Helper::Encode(packed));
    }
    ShopConstantsHelp::ShopConstantsConfig shop;
    shop.version = 3;
    ShopConstantsHelp::ShopConstantData product;
    product.id = 1;
    product.shopId = 2;
    product.description = "coins";
    product.price = 0.99f;
    product.claimItem = "1,100";
    product.googleplayid = "coins_1";
    shop.shop = std::vector<ShopConstantsHelp::ShopConstantData>{product};
    Seed("fuzz_msgpack_records", "shop", std::string(1, '\x01') + ShopConstantsHelp::EncodeShopConstantsMsgPack(shop));
    Seed("fuzz_shop_catalogue", "ShopConstantsCache.dat",
         Base64Helper::Encode(ShopConstantsHelp::EncodeShopConstantsMsgPack(shop)));
    Seed("fuzz_shop_catalogue", "Shop.json", ReadAll(configs / "Shop.json"));
    Seed(
        "fuzz_ab_reply", "reply.json",
        R"({"regionId":3,"groups":[1,2],"abTestIds":[7],"curAbTestNames":["a"],"curGroupNames":["g"],"newAbTestName":[]})");
    Seed("fuzz_base64", "label", std::string(1, '\x00') + Base64Helper::EncodeBase64(R"({"rule":[]})"));
    // A receipt's form (payload "." signature, here not the store's) and an order id to sign.
    Seed("fuzz_store_receipt", "forged",
         std::string(1, '\x00') + Base64Helper::Encode(R"({"order":"ST-1","product":"1","player":5,"time":1})") + "." +
             Base64Helper::Encode(std::string(64, 'x')));
    Seed("fuzz_store_receipt", "signed", std::string(1, '\x01') + "ST-0123456789abcdef");
    Seed("fuzz_store_payment", "order", R"({"order":"200001-1798617155376001","product":"1","player":200001})");
    // the player's daily record and the hierarchy rules of the shipped "label" constant
    Seed("fuzz_daily_cache", "DailyCache.dat", R"({"time":"2026/06/15","showSignLevel":23,"showSignTime":null})");
    // [6, "lAzAwMM=" (a battle pass [12, nil, nil, true]), 3] and [9, nil, 0]
    Seed("fuzz_activity_info", "pass.bin", std::string("\x93\x06\xA8lAzAwMM=\x03", 12));
    Seed("fuzz_activity_info", "empty.bin", std::string("\x93\x09\xC0\x00", 4));
    Seed("fuzz_race_lineup", "lineup.json",
         R"([{"Name":"Me","UpdateTime":0,"Score":2,"PlayerId":9007199254740993,"DataType":0,)"
         R"("AvatarFrame":"5001","Head":"head1","AvatarFont":null,"AvatarLogo":null},{"PlayerId":-4,"Score":0}])");
    Seed("fuzz_league_record", "joined.json",
         R"({"Id":3,"EndTime":1706486400000,"State":0,"Level":10000004,"Ranks":[{"Name":"Ann","UpdateTime":0,)"
         R"("Score":12,"PlayerId":9007199254740993,"DataType":0,"AvatarFrame":null,"Head":"h1","AvatarFont":"5001",)"
         R"("AvatarLogo":null},null]})");
    Seed("fuzz_league_record", "default.json", R"({"Id":-1,"EndTime":0,"State":0,"Level":0,"Ranks":null})");
    // the delivered purchase remarks: [purchase time, shop id, chest order] triples
    Seed("fuzz_delivered_remarks", "two.json", "[[1700000000123,141,2],[1700000000999,142,4]]");
    if (auto constants = ConstantsHelp::ParseConstantsJson(constantsJson))
        for (const auto& constant : constants->param.value_or(std::vector<ConstantsHelp::ConstantData>{}))
            if (constant.Key() == "label" && constant.value)
                if (auto rules = Base64Helper::DecodeBase64(*constant.value))
                    Seed("fuzz_user_hierarchy", "label.json", *rules);
    Seed("fuzz_product_details", "two.json",
         R"({"productDetails":[{"productId":"coins_1","currencyCode":"USD","price":"$0.99","priceMicros":990000},)"
         R"({"productId":"coins_2","currencyCode":"EUR","price":"4,99 €","priceMicros":4990000,"title":"x"}]})");
    Seed("fuzz_product_details", "null.json", "null");

    // dictionaries: "<Language>\n" then the document
    // (the shipped built-in dictionary is in the source tree, the others are built)
    std::vector<fs::path> dictionaries = Files(content / "Assets/GameMain", ".xml");
    for (const auto& file : Files(generated / "Assets/GameMain", ".xml"))
        dictionaries.push_back(file);
    for (const auto& file : dictionaries)
    {
        const std::string text = ReadAll(file);
        // Localization/<Language>/Dictionaries/Default.xml; the built-in one holds English
        const bool localized = file.parent_path().filename() == "Dictionaries";
        const std::string language = localized ? file.parent_path().parent_path().filename().string() : "English";
        // Big documents make slow runs: they seed their head (a few entries) with their closing
        // tags, which parses as the whole would; the small ones go whole.
        if (text.size() <= 8 * 1024) Seed("fuzz_xml", language + "-" + file.stem().string(), language + "\n" + text);
        std::vector<std::string> lines;
        for (size_t at = 0; at < text.size();)
        {
            const size_t end = std::min(text.find('\n', at), text.size());
            lines.push_back(text.substr(at, end - at));
            at = end + 1;
        }
        if (lines.size() <= 24) continue;
        std::string head;
        for (size_t i = 0; i < 16; ++i)
            head += lines[i] + "\n";
        std::vector<std::string> closing;
        for (size_t i = lines.size(); i-- > 16;)
        {
            const size_t first = lines[i].find_first_not_of(" \t\r");
            if (first == std::string::npos) continue;
            if (lines[i].compare(first, 2, "</") != 0) break;
            closing.insert(closing.begin(), lines[i]);
        }
        for (const auto& line : closing)
            head += line + "\n";
        Seed("fuzz_xml", language + "-" + file.stem().string() + "-head", language + "\n" + head);
    }

    // UI layouts and text gradient presets as shipped
    for (const auto& file : Files(content / "Assets/GameMain/UI/UguiGen", ".prefab"))
    {
        const std::string text = ReadAll(file);
        if (text.size() <= 64 * 1024) Seed("fuzz_ui_layout", file.filename().string(), text);
    }
    for (const auto& file : Files(content / "Assets/GameMain/ScriptsObj", ".asset"))
        Seed("fuzz_text_gradient_preset", file.filename().string(), ReadAll(file));

    // the art build's image notes: the first lines as drawn, and a few bad ones
    {
        const std::string notes = ReadAll(generated / "ArtInfo.txt");
        Seed("fuzz_art_info", "ArtInfo.txt", notes.substr(0, 16 * 1024));
        Seed("fuzz_art_info", "bad.txt", "x.png 0 -1 nan 99999 2\n\n only-a-path\n");
    }

    // the compiled skeletons and particle effects as the build wrote them
    Seed("fuzz_motion_skeletons", "Skeletons.bin", ReadAll(generated / "Motion/Skeletons.bin"));
    Seed("fuzz_motion_particles", "Particles.bin", ReadAll(generated / "Motion/Particles.bin"));

    // the asset manifest pack: the shipped entries, and one family's (named by no files)
    {
        Platform::AssetManifest all;
        all.LoadText(ReadAll(content / "AssetManifest.json"), "AssetManifest.json");
        for (const auto& file : Files(content / "AssetManifest.d", ".json"))
        {
            all.LoadText(ReadAll(file), file.string());
            Platform::AssetManifest one;
            one.LoadText(ReadAll(file), file.string());
            Seed("fuzz_asset_manifest_pack", file.stem().string(), one.Pack());
        }
        Seed("fuzz_asset_manifest_pack", "shipped", all.Pack());
    }

    // the town map files as the map compiler wrote them
    const fs::path map = generated / "Assets/GameMain/Map/Config";
    Seed("fuzz_map_info", "MapInfo.bytes", ReadAll(map / "MapInfo.bytes"));
    {
        // tile bounds past the cap, and wide enough to overflow a 32-bit width
        Orvik::Town::MapInfo huge;
        huge.TileData = {INT32_MIN, INT32_MAX, 0, 30};
        Seed("fuzz_map_info", "HugeTileBounds.bytes", Orvik::Town::MapFileCodec::EncodeMapInfo(huge));
    }
    Seed("fuzz_map_grid", "MapGrid.bytes", ReadAll(map / "MapGrid.bytes"));
    Seed("fuzz_room_point", "RoomPoint.bytes", ReadAll(map / "RoomPoint.bytes"));
    // cutscene scripts as the cutscene compiler wrote them, with the decoder fixtures
    for (const char* folder : {"Assets/GameMain/DramaData", "DramaDataDev", "DramaFixtures"})
        for (const auto& file : Files(generated / folder, ".bytes"))
            Seed("fuzz_drama_data", file.filename().string(), ReadAll(file));
    // furniture skeletal-action records as cutscene files hold them
    Seed("fuzz_furniture_spine_action", "born.bin",
         Orvik::FurnitureSpineActionData::Encode(Orvik::FurnitureSpineActionData{1.5f, 2.0f, 124, 1}));
    Seed("fuzz_furniture_spine_action", "nil.bin", Orvik::FurnitureSpineActionData::Encode(std::nullopt));

    // the recorded game-server envelopes and cache files of the protocol tests
    const fs::path fixtures = content.parent_path() / "tests/net/protocol/fixtures";
    for (const auto& file : Files(fixtures, ".bin"))
        Seed("fuzz_protocol_envelope", file.filename().string(), ReadAll(file));
    for (const auto& file : Files(fixtures, ".dat"))
        Seed("fuzz_protocol_cache", file.filename().string(), ReadAll(file));
    // the game-server stand-in: the first byte picks what it reads
    for (const auto& file : Files(fixtures, ".bin"))
        if (file.filename().string().find("request") != std::string::npos)
            Seed("fuzz_game_server_request", "p-" + file.filename().string(), "p" + ReadAll(file));
    Seed("fuzz_game_server_request", "register", "rinfo=eyJzayI6ImRldmljZS0xIn0%3D");
    Seed("fuzz_game_server_request", "abtest", R"(a{"uid":1,"regionId":2,"groups":[3],"abTestIds":[4]})");
    Seed("fuzz_game_server_request", "patch-check", "quid=1&v=10002&rv=0&ct=3");
    Seed("fuzz_game_server_request", "constants", "x/config/constant?appVersion=10002&version=0");

    // the login cache and level patch files of the login tests
    const fs::path loginFixtures = content.parent_path() / "tests/player/login/fixtures";
    for (const auto& file : Files(loginFixtures, ".dat"))
    {
        const std::string name = file.filename().string();
        Seed(name.rfind("LoginCache", 0) == 0 ? "fuzz_login_cache" : "fuzz_level_patch", name, ReadAll(file));
    }
    // one request of each local-server method (its index, then an empty record: every field
    // at its default)
    for (const char* name : {"AdStrategy-Android.json", "AdStrategy-iOS.json"})
        Seed("fuzz_ad_strategy", name, ReadAll(content / "Resources/AdStrategy" / name));
    for (int method = 0; method < 29; ++method)
        Seed("fuzz_local_requests", "method-" + std::to_string(method), std::string{static_cast<char>(method), '\x90'});

    // the local server's state files of its tests
    for (const auto& file : Files(content.parent_path() / "tests/localserver/fixtures", ".json"))
        Seed("fuzz_server_model", file.filename().string(), ReadAll(file));
    // small ones, each about one part, so a short run reaches every part's reading
    Seed("fuzz_server_model", "empty.json", "{}");
    Seed("fuzz_server_model", "base.json", R"({"ServerBaseInfo":{"TopLevel":3}})");
    Seed("fuzz_server_model", "user.json", R"({"ServerUserInfo":{"Energy":5,"Coin":100}})");

    // a settings file of every value kind, as the store saves it
    {
        const fs::path path = g_Out / "Settings.tmp.json";
        Platform::SettingComponent settings;
        settings.SetFilePath(path);
        settings.SetBool("Setting.Music", true);
        settings.SetInt("Setting.Level", 12);
        settings.SetInt64("Setting.Uid", 5000000000LL);
        settings.SetFloat("Setting.Volume", 0.5f);
        settings.SetString("Setting.Language", "English");
        settings.SetObject("Setting.Labels", nlohmann::json{{"a", 1}});
        if (settings.Save()) Seed("fuzz_settings", "Settings.json", ReadAll(path));
        // one value of each kind alone: short inputs that a short run mutates fast
        Platform::SettingComponent one;
        one.SetFilePath(path);
        one.SetInt("Setting.Level", 3);
        if (one.Save()) Seed("fuzz_settings", "one-int.json", ReadAll(path));
        one.RemoveAllSettings();
        one.SetString("Setting.Language", "English");
        if (one.Save()) Seed("fuzz_settings", "one-text.json", ReadAll(path));
        std::error_code ec;
        fs::remove(path, ec);
    }

    // texts the level's fail and won panels read from tables and stored settings
    Seed("fuzz_level_fail_texts", "basic", std::string("\x00") + "1001,50");
    Seed("fuzz_level_fail_texts", "start_time", std::string("\x01") + "1800000000000");

    // one team frame as the wire carries it, either way
    auto frame = [](uint32_t id, uint64_t sequence, const google::protobuf::Message& body)
    {
        MessageWrapper wrapper;
        wrapper.set_id(id);
        wrapper.set_sequence(sequence);
        wrapper.set_body(body.SerializeAsString());
        return *Orvik::TeamWire::EncodeFrame(wrapper.SerializeAsString());
    };
    // team frames as the team server sends them: answers, pushes, a broken length
    {
        AckLogin login;
        login.set_teamid(5);
        NtfMessage chat;
        chat.mutable_message()->set_id(9);
        chat.mutable_message()->set_type(CHAT);
        chat.mutable_message()->mutable_chat()->set_content("hello");
        chat.mutable_message()->mutable_sender()->set_name("Ann");
        NtfMessageStatus life;
        life.mutable_message()->set_type(LIFE);
        life.mutable_message()->mutable_life()->add_uids(7);
        AckEnterTeam enter;
        enter.mutable_team()->set_teamid(5);
        enter.add_players()->set_uid(7);
        *enter.add_records() = chat.message();
        Seed("fuzz_team_frame", "login", frame(REQ_ACK_LOGIN, 1, login));
        Seed("fuzz_team_frame", "chat_push", frame(NTF_MESSAGE, 0, chat));
        Seed("fuzz_team_frame", "pushes",
             frame(NTF_MESSAGE_STATUS, 0, life) + frame(REQ_ACK_ENTER_TEAM, 0, enter) +
                 frame(NTF_MAINTAIN, 0, NtfMaintain()));
        Seed("fuzz_team_frame", "bad_length",
             std::string("\x00\x00\x20\x01", 4) + frame(NTF_MAINTAIN, 0, NtfMaintain()));
    }
    // the team server's side: one client's stream, the rules' request runs, the stored state
    // and the seed fixture
    {
        ReqLogin login;
        login.set_uid(7);
        login.set_sk("key");
        ReqCreateTeam create;
        create.mutable_team()->set_name("Bakers");
        ReqSendMessage chat;
        chat.set_content("hello");
        const std::string loggedIn = frame(REQ_ACK_LOGIN, 1, login);
        Seed("fuzz_team_server_stream", "login", loggedIn);
        Seed("fuzz_team_server_stream", "create_and_chat",
             loggedIn + frame(REQ_ACK_CREATE_TEAM, 2, create) + frame(REQ_ACK_MESSAGE_SEND, 3, chat) +
                 frame(REQ_ACK_LIVE_TICK, 4, ReqLiveTick()));
        Seed("fuzz_team_server_stream", "before_login", frame(REQ_ACK_LIVE_TICK, 1, ReqLiveTick()) + loggedIn);
        Seed("fuzz_team_server_stream", "bad_length", loggedIn + std::string("\x00\x00\x20\x01", 4));

        auto request = [](uint8_t uid, uint8_t kind, const google::protobuf::Message& body)
        {
            const std::string bytes = body.SerializeAsString();
            return std::string{static_cast<char>(uid), static_cast<char>(kind), static_cast<char>(bytes.size() >> 8),
                               static_cast<char>(bytes.size() & 0xFF)} +
                   bytes;
        };
        // kinds as the target lists them: 2 create, 4 enter, 10 chat, 12 search, 7 life, 5 give
        ReqSearchTeam search;
        Seed("fuzz_team_world", "create_chat_search",
             request(0, 2, create) + request(0, 4, ReqEnterTeam()) + request(0, 10, chat) + request(1, 12, search));
        Seed("fuzz_team_world", "lives",
             request(0, 2, create) + request(1, 7, ReqLife()) + request(0, 5, ReqGiveLife()));

        const std::string seedJson = R"({"teams": [{"team": {"teamId": 3, "name": "Kept"}}],)"
                                     R"( "players": [{"uid": "8", "teamId": 3, "role": "LEADER"}]})";
        Seed("fuzz_team_state", "seed.json", "\x01" + seedJson);
        Orvik::TeamServer::TeamWorld world(Orvik::TeamServer::TeamRules{}, {});
        std::string error;
        if (world.LoadJson(seedJson, &error)) Seed("fuzz_team_state", "state.bin", "\x00" + world.Save());
    }
    // the registration and level-patch answers (the first byte picks which)
    Seed("fuzz_login_answers", "registered",
         "\x00"
         R"({"result":1,"message":"","sk":"0123456789abcdef0123456789abcdef","uid":1,"isNew":true,)"
         R"("playerId":100001,"ip":"127.0.0.1","ancTs":1800000000000})");
    Seed("fuzz_login_answers", "refused",
         "\x00"
         R"({"result":0,"message":"too many registrations"})");
    Seed("fuzz_login_answers", "patch",
         "\x01"
         R"({"result":1,"url":"http://127.0.0.1:1/levelPatch/10002/3","rv":3,"md5":"00ff"})");
    // the engine's preference file
    Seed("fuzz_player_prefs", "PlayerPrefs.json", R"({"fuzz.text":"a","fuzz.number":3,"volume":0.5})");
    Seed("fuzz_player_prefs", "broken.json", "{\"a\":");

    // the chat webhook's media answers the debug uploads read
    Seed("fuzz_webhook_answer", "ok", R"({"errcode":0,"errmsg":"ok","type":"file","media_id":"M-1","created_at":"1"})");
    Seed("fuzz_webhook_answer", "refused", R"({"errcode":40001,"errmsg":"invalid key"})");

    // an account file's key and text, as PlayerDataManager reads one value of it
    Seed("fuzz_player_data", "value", "Guide\n{\n  \"Guide\": \"1,2,3\",\n  \"Other\": \"x\"\n}");
    Seed("fuzz_player_data", "not-a-string", "Guide\n{\"Guide\": 3}");
    Seed("fuzz_player_data", "not-an-object", "Guide\n[\"Guide\"]");

    // a version list: a kept entry, an unsigned CRC, an unsafe name, and a broken one
    Seed("fuzz_resource_list", "list.json",
         R"({"InternalResourceVersion":3,"Resources":[{"Name":"Assets/a.bytes","Length":10,"HashCode":-12345,)"
         R"("CompressedLength":8},{"Name":"Assets/b.bytes","Length":1,"HashCode":4000000000},)"
         R"({"Name":"../outside","Length":1}]})");
    Seed("fuzz_resource_list", "broken.json", R"({"InternalResourceVersion":"3","Resources":[]})");

    // the ad layer's configuration as shipped, and a short one
    Seed("fuzz_ads_config", "orvikconfig.properties", ReadAll(content / "StreamingAssets/orvikconfig.properties"));
    Seed("fuzz_ads_config", "short", "bugly=abc\r\nunity=a=b==\n=novalue\nnoequals\n");

    // the journeys' input scripts
    for (const auto& file : Files(content.parent_path() / "tests/journeys", ".jsonl"))
        if (fs::file_size(file) <= 64 * 1024) Seed("fuzz_input_script", file.filename().string(), ReadAll(file));
    // and their named clearing lists, which the same target reads as a lists file
    Seed("fuzz_input_script", "pop_ups.json", ReadAll(content.parent_path() / "tests/journeys/pop_ups.json"));
    Seed("fuzz_input_script", "events",
         "{\"frame\":3,\"type\":\"down\",\"x\":10,\"y\":20}\n{\"frame\":1,\"type\":\"text\",\"text\":\"hi\"}\n"
         "{\"frame\":5,\"type\":\"up\",\"x\":10.5,\"y\":20}\n{\"tap\":\"Button\",\"within\":5}\n");

    // the panel previews' data
    Seed("fuzz_panel_data", "board.json", R"({"moves":12,"difficulty":1,"goals":[[0,12],[41,3],[99,1]]})");
    Seed("fuzz_panel_data", "rewards.json", R"({"rewards":[[1001,50,0],[2001,1,3600],"x"],"title":"T","hasBtn":0})");
    Seed("fuzz_panel_data", "race.json", R"({"scores":[2,1,3,0,1],"over":true,"vip":1,"shops":[141,"x"]})");
    // the data folder's commit record: two files, and none
    {
        Platform::SaveRecord record;
        record.boot = "0b1e7c2a-boot";
        record.files = {{"ServerModel.json", 0666, R"({"ServerUserInfo":{"Uid":3}})"},
                        {"Account/3/LoginCache.dat", 0600, "cache"}};
        Seed("fuzz_save_record", "two-files", record.Encode());
        record.files.clear();
        Seed("fuzz_save_record", "empty", record.Encode());
        record.serial = 41;
        Seed("fuzz_save_record", "numbered", record.Encode());
    }

    std::ofstream(g_Out / "stamp") << entries << "\n";
    return 0;
}

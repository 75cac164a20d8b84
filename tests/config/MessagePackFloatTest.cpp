/*
 * Pins the MessagePack form of floats: the marker ca and four bytes, highest first, even when the
 * value is whole. The first test checks the packing function alone, byte by byte. The second
 * checks that a shop price keeps this form inside the encoded shop constants, and that decoding
 * also accepts an integer price.
 */
#include "config/MessagePackFloat.h"

#include "config/constants/ConstantsHelp.h"

#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using namespace Orvik;

namespace
{
std::string Hex(const char* data, size_t size)
{
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < size; ++i)
    {
        // A plain char may be signed, and a negative value shifted right would index before the
        // digits. As unsigned, ca splits into 12 and 10, which print as "c" and "a".
        const auto c = static_cast<unsigned char>(data[i]);
        if (!out.empty()) out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}
} // namespace

TEST(MessagePackFloatTest, WholeAndFractionalValuesAreFloat32)
{
    struct Case
    {
        float value;
        const char* hex;
    };
    // 90 is 1.40625 times 2 to the 6th, so its exponent field is 6 + 127 = 133 and the bytes are
    // 42 b4 00 00. Negative zero differs from zero in the sign bit alone, hence the 80.
    const Case cases[] = {
        {90.0f, "ca 42 b4 00 00"}, {0.0f, "ca 00 00 00 00"},
        {-0.0f, "ca 80 00 00 00"}, {-1.0f, "ca bf 80 00 00"},
        {1.5f, "ca 3f c0 00 00"},  {16777216.0f, "ca 4b 80 00 00"},
        {4.99f, "ca 40 9f ae 14"}, {std::numeric_limits<float>::infinity(), "ca 7f 80 00 00"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.hex);
        msgpack::sbuffer buffer;
        msgpack::packer<msgpack::sbuffer> packer(buffer);
        PackFloat32(packer, c.value);
        EXPECT_EQ(Hex(buffer.data(), buffer.size()), c.hex);
        const msgpack::object_handle back = msgpack::unpack(buffer.data(), buffer.size());
        EXPECT_EQ(back.get().type, msgpack::type::FLOAT32);
        // Negative zero compares equal to zero here, so its sign is proved only by the bytes
        // above.
        EXPECT_EQ(back.get().as<float>(), c.value);
    }
}

TEST(MessagePackFloatTest, ShopPriceIsWrittenAsFloat32AndReadFromAnyNumber)
{
    for (float price : {5.0f, 0.0f, 4.99f})
    {
        SCOPED_TRACE(price);
        ShopConstantsHelp::ShopConstantsConfig config;
        config.shop.emplace();
        ShopConstantsHelp::ShopConstantData product;
        product.price = price;
        config.shop->push_back(product);
        const std::string bytes = ShopConstantsHelp::EncodeShopConstantsMsgPack(config);
        const msgpack::object_handle handle = msgpack::unpack(bytes.data(), bytes.size());
        // Element 1 of the root is the product list, its element 0 is the first product, and the
        // price is that product's eighth field. The fields are found by position, so moving one
        // changes the stored format.
        const msgpack::object& element = handle.get().via.array.ptr[1].via.array.ptr[0].via.array.ptr[7];
        EXPECT_EQ(element.type, msgpack::type::FLOAT32);
        std::string error;
        auto back = ShopConstantsHelp::DecodeShopConstantsMsgPack(bytes, error);
        ASSERT_TRUE(back.has_value()) << error;
        EXPECT_EQ((*back->shop)[0].price, price);
    }

    // An older cache with the price as an integer: [1, [[0, 0, 0, "", 0, "", "", 5]]]
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> packer(buffer);
    // Each array header states its length up front, and exactly that many elements must follow:
    // two at the root, one product, eight fields.
    packer.pack_array(2);
    packer.pack(1);
    packer.pack_array(1);
    packer.pack_array(8);
    for (int i = 0; i < 3; ++i)
        packer.pack(0);
    packer.pack(std::string());
    packer.pack(0);
    packer.pack(std::string());
    packer.pack(std::string());
    // An int is packed as a MessagePack integer, so the decoder has to convert it to reach 5.0f.
    packer.pack(5);
    std::string error;
    auto old = ShopConstantsHelp::DecodeShopConstantsMsgPack(std::string(buffer.data(), buffer.size()), error);
    ASSERT_TRUE(old.has_value()) << error;
    EXPECT_EQ((*old->shop)[0].price, 5.0f);
}

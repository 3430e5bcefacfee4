// The constants of the elementary functions, to 640 bits (truncated), as GNU MPFR computes them:
// tests/numbers/function_constants_test.cpp checks every word, and prints the right text of any
// entry that differs.
#include "numbers/internal/constants.h"

namespace numbers::internal {

// Each Constant here is a binary exponent followed by ten 64-bit words, the most significant
// first, read as a fraction with the binary point before the first word and scaled by two to that
// exponent. For ln 2 the leading bits 0xb172 give 45426/65536, about 0.6931, and the exponent 0
// leaves it so. Every non-zero entry keeps the top bit of its first word set, so the fraction lies
// in [1/2, 1) and no leading bits are wasted; 1 itself is therefore stored as 0x8000... with
// exponent 1. As the words are truncated, a stored value never exceeds the true magnitude.
const Constant kLn2 = {
    0,
    {0xb17217f7d1cf79abu, 0xc9e3b39803f2f6afu, 0x40f343267298b62du, 0x8a0d175b8baafa2bu,
     0xe7b876206debac98u, 0x559552fb4afa1b10u, 0xed2eae35c1382144u, 0x27573b291169b825u,
     0x3e96ca16224ae8c5u, 0x1acbda11317c387eu}};
// The leading bits 0xc90f give about 0.7854, and the exponent 2 multiplies that by 4 to make
// 3.1416. No separate pi/2 is stored: ArcTan, the first-quadrant angles and SinCos scale this
// entry by 2^-1, which changes only the exponent and so adds no rounding, while PiMinus and PiPlus
// use it whole. The last entry of kArcTanTable, atan(64/64) = pi/4, holds the same ten words with
// exponent 0. ArcTan reaches that entry for t = 1 and takes pi/2 from here for t > 1, so the two
// must agree or the angle would jump at t = 1.
const Constant kPi = {
    2,
    {0xc90fdaa22168c234u, 0xc4c6628b80dc1cd1u, 0x29024e088a67cc74u, 0x020bbea63b139b22u,
     0x514a08798e3404ddu, 0xef9519b3cd3a431bu, 0x302b0a6df25f1437u, 0x4fe1356d6d51c245u,
     0xe485b576625e7ec6u, 0xf44c42e9a637ed6bu}};

// The bits of 2/pi after the binary point, the first in the top bit of the first word.
const std::uint64_t kTwoOverPiBits[kTwoOverPiWords] = {
    0xa2f9836e4e441529u, 0xfc2757d1f534ddc0u, 0xdb6295993c439041u, 0xfe5163abdebbc561u,
    0xb7246e3a424dd2e0u, 0x06492eea09d1921cu, 0xfe1deb1cb129a73eu, 0xe88235f52ebb4484u,
    0xe99c7026b45f7e41u, 0x3991d639835339f4u, 0x9c845f8bbdf9283bu, 0x1ff897ffde05980fu,
    0xef2f118b5a0a6d1fu, 0x6d367ecf27cb09b7u, 0x4f463f669e5fea2du, 0x7527bac7ebe5f17bu,
    0x3d0739f78a5292eau, 0x6bfb5fb11f8d5d08u, 0x56033046fc7b6babu, 0xf0cfbc209af4361du,
};

// e^(j/128) for j = -45 .. 45.
const Constant kExpTable[91] = {
    {0,
     {0xb41e55be2d377982u, 0x1d19f10764b0fb89u, 0xbdb7f4fb24f678a1u, 0x235deee8bbc09558u,
      0xec1e247e29dee4ecu, 0x058b98537d21cc7bu, 0x16052ea5c47ffdacu, 0x42cf3a18b0491466u,
      0xfb1a8dfdfd062f04u, 0xd9822c789b16b0d2u}},  // e^(-45/128)
    {0,
     {0xb587fb96f5c4e712u, 0xa053451f9ff0ec59u, 0x0a7817bb38ce9ff5u, 0x2736cb21c12e892au,
      0x645434b357ef4db9u, 0x6e254577f8d86bbcu, 0x4f41d38038270abbu, 0xa53ff173c8dc0428u,
      0xc2fe8d6a2b0a57f9u, 0x4bbf248b8817b8aau}},  // e^(-44/128)
    {0,
     {0xb6f477909eb8f0c5u, 0xb968bb5ef3d6a0fbu, 0x6302d350dea134ffu, 0x85142ef629e01002u,
      0xfb7b35f23540b829u, 0xa3505b70c66ade34u, 0xd73154611c19a518u, 0xc193d56706e11111u,
      0x26cf152306d94d38u, 0x75926b0efddeaf97u}},  // e^(-43/128)
    {0,
     {0xb863cf5d19e0354eu, 0x91dbb1734bd4ad7bu, 0xc4b52231e3419bd4u, 0xe9adba55c2b9f2acu,
      0xec9eef66e973c555u, 0x28e73a581b7b201eu, 0x98cfd273f2c7e7b8u, 0x4132f70a59a39f4au,
      0x2c91ba011704e053u, 0x676401db64af7d18u}},  // e^(-42/128)
    {0,
     {0xb9d608b9c8566bf1u, 0x838d9ee64eeeb5f7u, 0xe2467a63ee9cb354u, 0x15d0b87e33050869u,
      0x3d4a59ce54e79cdeu, 0xb237ede0df225f79u, 0xb3675ae289e36c92u, 0x718e6ff75fc80dc8u,
      0xc605f4f6620dce2au, 0x8c18e5c5b9d92c24u}},  // e^(-41/128)
    {0,
     {0xbb4b296f917bf09au, 0x22fbaa27077b854au, 0x35098fbf2d2c5de2u, 0x55e30a4ad81eeda2u,
      0x1cf4f537b7739ed8u, 0xcfad41a6e1eba993u, 0xa6c9dbfe5d59cd66u, 0xd5dc5751a3c68f5eu,
      0x2f00967615089ca3u, 0xed4b2a8ffcaf29f7u}},  // e^(-40/128)
    {0,
     {0xbcc33752fa196913u, 0x39ca100a0a9112d5u, 0xfe99555e277437cdu, 0xcc714e6cfdd91959u,
      0xcf67674fcc2b8544u, 0x764770147bea56b9u, 0x98e8957162a10d4fu, 0xf60a77d34c7afa80u,
      0x7889cbacd93e3e07u, 0xd176e6631214b15eu}},  // e^(-39/128)
    {0,
     {0xbe3e38443bb1dfefu, 0x65597daacdcf1b01u, 0x58e6540b09540201u, 0xc9c77f0926816756u,
      0x7a0e6577f8ce7c1au, 0xffb258730503db4du, 0xee7ad8c0ee24ab6cu, 0x0672c2031a9e6f6bu,
      0x5e7066639a259be8u, 0xaa61a0d41c97b769u}},  // e^(-38/128)
    {0,
     {0xbfbc322f5c03b26au, 0xe420ff09c0e9385bu, 0x2135d4d4df58cbd2u, 0xd699e0412ab73f2bu,
      0x46a34a1880c721eeu, 0xf2a9949c690d91d4u, 0xb9aede4bfd26d037u, 0x30a46b70cacca6d5u,
      0x2c3b83d8bffd3dc4u, 0xe7714b8b110f85cau}},  // e^(-37/128)
    {0,
     {0xc13d2b0c44b8af4au, 0x68aa4e7ef9fa5308u, 0x584a7ff4a3b15ecdu, 0xf4b9537b4d1d0e50u,
      0x415e182f000f44ccu, 0xe7d32f3e970be999u, 0x94117306a4abdf1cu, 0xbd66405895adb8bfu,
      0x57423a45cb353f38u, 0xd55f29a977305547u}},  // e^(-36/128)
    {0,
     {0xc2c128dedb45c577u, 0x8d4153a7323c809cu, 0x7738a9ffa0716d42u, 0xa0140df224ede422u,
      0xb4dddf34350d6bb0u, 0x57fdfc3cbbb15e9eu, 0xba1fc43fe2edf7e6u, 0x37c7f3b89c90161au,
      0x7cc1a907b9acb4abu, 0x1465751a383e039eu}},  // e^(-35/128)
    {0,
     {0xc44831b718faa1d9u, 0xc29d8d982ed75c99u, 0x96513e6b5b4b758du, 0x3322401ada0149e5u,
      0xca02bd0b51c222ceu, 0x32fd093fc51c5c1bu, 0x17cc2641276eeb19u, 0x996f3b1bebed108eu,
      0x2d3ca9683ddf87b9u, 0xd01f3cd3e2ed71c5u}},  // e^(-34/128)
    {0,
     {0xc5d24bb123419caau, 0x50fdf9bfdd70006bu, 0xf59ccb40a0eac760u, 0x385c4c0de7020826u,
      0xb2a2b8caf55989c2u, 0x7701716e266968deu, 0xe3ec19d0916fdbeeu, 0xad85bf4b0ad3887bu,
      0xcd6e233d4f1c6606u, 0x7221c45f2693c08du}},  // e^(-33/128)
    {0,
     {0xc75f7cf564105743u, 0x415cbc9d6368f3b9u, 0x6071095abeaf430du, 0xbc067f714a3c1787u,
      0x1bfd782b83290a6bu, 0xc2e63bdbafc1425du, 0x70f6d37f5e6faeafu, 0xe7e9d78173481efcu,
      0x92c225c493daa302u, 0xcf88779ddc70c602u}},  // e^(-32/128)
    {0,
     {0xc8efcbb8a2896c2bu, 0xc68c5d3998db8577u, 0x2ad0eef96e043b89u, 0xb5d94f9d525d3f5au,
      0x483edfd8a64754fau, 0xc0198ce145845820u, 0x5a845734f4d27315u, 0x9a4f035a41ae48e2u,
      0x46ff67db7dc08472u, 0xfb7f8f276293ca1eu}},  // e^(-31/128)
    {0,
     {0xca833e3c1bcf93e9u, 0x0747d19ac1d33dcdu, 0x32266d7f440a9896u, 0xa28580bfc18ff377u,
      0x6d81b24ed1f8a8dbu, 0xd798f5f2b5d7770cu, 0xa079dad82eec2ec4u, 0xb27c6177f06e5943u,
      0x7e332ae7f6207b03u, 0xe5b99822712bb4c3u}},  // e^(-30/128)
    {0,
     {0xcc19dacd9c0aa1dfu, 0xfd920f493da85d52u, 0xfc400a943893c714u, 0x7f17ec7010f2fb79u,
      0x27b5b04370f63b98u, 0x71c340ccf339044au, 0x561703e62b03522bu, 0xa05ad033062ef8edu,
      0xbe2d637a30e14cabu, 0x1543e20f419e15afu}},  // e^(-29/128)
    {0,
     {0xcdb3a7c7979ebd5cu, 0x80489daded79aebbu, 0x425b1f2eca1da892u, 0xe86a13cf4c90ecc0u,
      0x5288c852562c5189u, 0x70bd6e0b8d10cf80u, 0x1e55dac2dc1c74a8u, 0x693c9840b062aafbu,
      0x7c2d3a09cca2e241u, 0x5016e397f2715a71u}},  // e^(-28/128)
    {0,
     {0xcf50ab9144963b9au, 0x7ca44bc440b0f13cu, 0xd3cbe466e9087f94u, 0x3e2a7750afaf9407u,
      0x6f66c8b0209d466fu, 0x6ab1bfb00f9bbf4au, 0x2fba36417eb06df9u, 0xa4fcc45fa8795b52u,
      0x48a9c5a29c8adaa6u, 0x15fd46d9a49bb52du}},  // e^(-27/128)
    {0,
     {0xd0f0ec9eb43e8078u, 0xe9af6bb3a3e27445u, 0x22c2fd93a0cc7b0cu, 0xff9feaf726478cc7u,
      0x0cfb1c4ef0868ae9u, 0xd0baff9db35d4771u, 0xb25659b09d75b9abu, 0xd6583a88e91402feu,
      0x7d0a9163cedc91e3u, 0x5409eccb9a59188au}},  // e^(-26/128)
    {0,
     {0xd2947170ecf84c4au, 0x1aa3e7a5857e5814u, 0x2f64825ff1a18a8fu, 0x33b5f7239063cd41u,
      0xe95ae496f0510f49u, 0x67dc4a43be3c4d7du, 0x2a248e34f10f4236u, 0xe8402470faab9936u,
      0x6d9062967a14a558u, 0xb4631a05831b6c55u}},  // e^(-25/128)
    {0,
     {0xd43b4096043bde02u, 0xc9dd90522bbe5c1eu, 0xd729f2e8831c08d2u, 0x375b55a9852b0104u,
      0x06ed0e6f9304bb74u, 0x76e1cf03c67e0b76u, 0x27fe917ee8fa3918u, 0xd2d480637e8835dau,
      0x51999ba4faa8a267u, 0x660c931f06a49cb2u}},  // e^(-24/128)
    {0,
     {0xd5e560a938d151d8u, 0x87cd0341ab044c14u, 0x7c7de1d58f18f68bu, 0xfe8b906fc52add29u,
      0x8edb8b1d5608043du, 0xfdbe98ef0110a41fu, 0x0b90ccd20ea1a208u, 0x1da572209b66e9f7u,
      0xaa3c8f790bb10650u, 0xcc8f53896b6e397bu}},  // e^(-23/128)
    {0,
     {0xd792d8530d3da531u, 0x2b5abcb3ceac1e52u, 0xe089715c388a0bf0u, 0xfa5228daee11a78bu,
      0xde4bdf2a7433c4d6u, 0xf831fa4b3b915edcu, 0x707e72d0ea9721ffu, 0x717bead13e084f21u,
      0x86ea39d52dbf04b2u, 0xa6432d3de2fb239au}},  // e^(-22/128)
    {0,
     {0xd943ae496264c997u, 0x76b420ad28292af5u, 0x8171fc0bd1e0d5d7u, 0xb007a8db169fe173u,
      0x0dd3293bcd77372du, 0x68d7d654adb34b2eu, 0x1838f7ca6c852a8au, 0x734c06868366eebeu,
      0x6dd6d78a001d6306u, 0xc3c880af1cb81b90u}},  // e^(-21/128)
    {0,
     {0xdaf7e94f9261313du, 0x5fd7d70a5ed5757du, 0xbf3937cd1e7c0d66u, 0x0c41d72559fb5c14u,
      0xe0efab09e411477du, 0xe5c0892d7eb9759bu, 0x92a15d8be151e834u, 0xd6768b9f0fca4fb9u,
      0x0752e6967a53247eu, 0x1cfd16c5eba98e80u}},  // e^(-20/128)
    {0,
     {0xdcaf90368b91406au, 0x52b4b23e82faea29u, 0x43e0c7d21ef09e02u, 0xa05027a0b6452dc0u,
      0x08a95d455d1b0b6eu, 0x629180028a394d65u, 0x11364dfa520a8c77u, 0x061f69b4d1500919u,
      0x0c586873206de7dcu, 0x5b26ec292eda819cu}},  // e^(-19/128)
    {0,
     {0xde6aa9dcebdb100bu, 0x56a61a9a32d7cd25u, 0x05a25bdc4fa4ef61u, 0x4110ed71c43d6b85u,
      0xb20d71c5983b1697u, 0x1c085c0d40b1e1a4u, 0x9406dddcb8a65adeu, 0x75675acce4dd303du,
      0xb55622d847f07cfdu, 0x3c4bc1cb20a37618u}},  // e^(-18/128)
    {0,
     {0xe0293d2f1c26ee74u, 0x45e8f1a649b0f3f5u, 0x5c476ea4532133c7u, 0xdde73a20786133feu,
      0xe71fa549f21a2af1u, 0xc1ec8778e6215769u, 0x66c823687ab9fdc6u, 0x468206bfb8c08bb7u,
      0x0b2954f38f682483u, 0x07975dc378ecd9c7u}},  // e^(-17/128)
    {0,
     {0xe1eb51276c110c3cu, 0x3eb1269f2f5d4afau, 0xbd8029f1b77328d9u, 0xd41b38c7b22b96beu,
      0x3ea8ca61aae2cbf2u, 0x13401ef8adc5066au, 0xebb8902d28989e6bu, 0x783aa01f94c6a07au,
      0xb941e52452a2e52cu, 0x21b2bdf674ec7bfcu}},  // e^(-16/128)
    {0,
     {0xe3b0ecce2dd2c3fcu, 0x263eabcebf0365b5u, 0xbfc1b419483a6d05u, 0xab90b280d5a0e9eau,
      0xeff4d1f186eb1493u, 0x2f60560a5df06d0bu, 0xad8e03a50768fde5u, 0xb251ca586e0ba96eu,
      0x71efc5a4c404fda2u, 0x9d58455da032af76u}},  // e^(-15/128)
    {0,
     {0xe57a1739d263ec94u, 0x8222e86239e16e53u, 0xc1a024e7f65a6800u, 0x23c4b40e798839d7u,
      0xf956f95e39ce8f29u, 0x5cff95388e063ed4u, 0x33a5875014cb9198u, 0xef286e031e32462bu,
      0x9d74fdd795710d7cu, 0xf6e3280b13bd1e6bu}},  // e^(-14/128)
    {0,
     {0xe746d78f05d4a680u, 0x164fd3da165275c3u, 0x129853ff8f8636a0u, 0xa73eb038d7783a85u,
      0x39f76df99ce8410eu, 0x15fb600fa79c7286u, 0xea94ff320398e884u, 0x67f7a2d10597d309u,
      0x878bc7e50cf12020u, 0xe601467efc7cbc5au}},  // e^(-13/128)
    {0,
     {0xe9173500cbe0159au, 0xa3084a1ddd389d31u, 0x896649d387b05001u, 0x69bec3cd74b6929au,
      0x389628debe98594bu, 0x12b8561ad57a4dafu, 0x624838e0227ed896u, 0x2de3a7f798b61480u,
      0x7c3014e3fe1adf50u, 0x31a82d8b06c606dau}},  // e^(-12/128)
    {0,
     {0xeaeb36d09cb879a6u, 0xcfe58cbd73aeb386u, 0x14b41f86e20ea655u, 0x685d494ca12183a8u,
      0xe45f3ccc25059866u, 0x0e500d9153d4fc94u, 0xb7f68b4256428b32u, 0xfbbd8b443f190193u,
      0xc917358611cf8facu, 0xf4e0ecdf99ac8b97u}},  // e^(-11/128)
    {0,
     {0xecc2e44e820d18c3u, 0xcc6f189c52b0b365u, 0xb6b4036c619f8f7cu, 0x0627040b0a6c728bu,
      0x55d103c7d6f023e5u, 0x39b739f1e425fab7u, 0xd2f22026e841e0c2u, 0xa8e9d85d0db0ed77u,
      0xe68defb1c22e0e08u, 0x28e526a2516b9c1fu}},  // e^(-10/128)
    {0,
     {0xee9e44d9344a6feau, 0x76cde5810ef55a17u, 0x26b89deb686e24b3u, 0x96a426b4699a83c2u,
      0xbc0a74a9ce4f7f21u, 0xf69e911eb4145553u, 0xbd8c901128ef144du, 0xe6b2be88f47dd2b6u,
      0x85d3fe7a2dac2b41u, 0xaa73e1187556c78fu}},  // e^(-9/128)
    {0,
     {0xf07d5fde38151e72u, 0xf18ff03049ac5d7eu, 0xa18e81673270e30bu, 0x6a76da7f924bd6a3u,
      0xa6f88672ed000f7au, 0xe720a9eff8618283u, 0xab3e7c4477a8b7c4u, 0x7b55e983da219097u,
      0xa897ad6ff9ac56f8u, 0xe52084a7708fd03bu}},  // e^(-8/128)
    {0,
     {0xf2603cd9fc00028eu, 0x7de0fabba7534607u, 0x3d06371428241968u, 0xfc568a0b6021a243u,
      0xa6aeaa097892bd43u, 0x4fd7202baf0b768eu, 0xa3943e417701b49eu, 0xea0c524c35a22033u,
      0xe12c9927e4b365fcu, 0xb20fae7a0a07de15u}},  // e^(-7/128)
    {0,
     {0xf446e357f67dfd8eu, 0x33bd6c7d23c684ecu, 0x27a8017f63ddfceeu, 0xdfb91569e87db05fu,
      0x21e1fb2ed7e9a9b2u, 0x574cb675992d3946u, 0x853f806cf99b4fb2u, 0x335ae5f62922712fu,
      0xe6fb04d29515d919u, 0xb5f0aa971122a57eu}},  // e^(-6/128)
    {0,
     {0xf6315af2c40fd7bdu, 0xd1273d90b1b0af00u, 0xb51b87bd51602611u, 0x6b37e4ab55d92de6u,
      0xb8d59a70bb55a0e6u, 0x79470f720db2decfu, 0xaa06beeebcba9bd8u, 0x57ed836b1b263ddeu,
      0xed2a77ba570deefau, 0x8b18c23ecad6d285u}},  // e^(-5/128)
    {0,
     {0xf81fab5445aebc8au, 0x58055fcbbb139ae8u, 0xe0686ad0022ea30au, 0xa6272c6f84035f5bu,
      0xa8a574c7a758499du, 0x1eb6a6d5c7e78551u, 0x66bee9853cccc1b6u, 0x777dff7fc18a8e5du,
      0x0def65c058cf4ce4u, 0x658811b5ddb72422u}},  // e^(-4/128)
    {0,
     {0xfa11dc35bf73c89eu, 0x93d61cf69295e781u, 0xea1b8710adc9c18fu, 0xefc7b2b9c170d4aau,
      0x2a323f08aa3219f0u, 0x8ca6a17b8cd9c509u, 0x75be2a6732581621u, 0x5746b1df2eb15216u,
      0x7a2910fb8ae80a82u, 0x87a21213e27e8f09u}},  // e^(-3/128)
    {0,
     {0xfc07f55ff77d2493u, 0xe885eeaa756ad523u, 0x135569ad22bfc4bfu, 0xd6fe09972fc98660u,
      0xceb27511b2713b7eu, 0xa0e11c69efd3a90fu, 0x25f7c2ef279fd542u, 0x5ae185cba30f6f6du,
      0xb0b865173ce6148fu, 0x4f54a1f721804d97u}},  // e^(-2/128)
    {0,
     {0xfe01feab551127cbu, 0xfe5f89994c44216fu, 0x70d4017aec234b1fu, 0xe1d79aef8201f19eu,
      0xecf70dd2fac654deu, 0x9853f4f83cdad8d5u, 0x197d6ab675651aadu, 0x7f038d8579875686u,
      0x40d20e1024c4fcb5u, 0x026bae89263480fbu}},  // e^(-1/128)
    {1,
     {0x8000000000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u,
      0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u,
      0x0000000000000000u, 0x0000000000000000u}},  // e^(0/128)
    {1,
     {0x810100ab00222d86u, 0x1931c15e39b44e99u, 0x37b1c91eed70fa46u, 0x80ab44b0c0482614u,
      0xda17fb32b416c333u, 0xc54f1230421fa89au, 0x32a6326f5319c8f5u, 0xe5a39b837539dd57u,
      0x4f7c36708b5719dcu, 0xab3f0217ec8ca2deu}},  // e^(1/128)
    {1,
     {0x8204055aaef1c8bdu, 0x5c3259f4822735a2u, 0xb790820fa313b765u, 0x835210e45ec2eb5cu,
      0x673807478b7f018cu, 0x5993a7fc9ab33afeu, 0x87330d083415b128u, 0x73f545e0c5f3a3dcu,
      0xff5a92e56a0a98f7u, 0x0dacbe85020e152fu}},  // e^(2/128)
    {1,
     {0x8309121b2086e8a7u, 0x2b2cebaf4adbb70du, 0x42bd273346104e0au, 0x173a4446c8bf2dd3u,
      0x88ab6a8b271261f8u, 0x6e3f14ae8b915b5au, 0x41ae308a3048b19cu, 0x71b0671231ae8d90u,
      0x0c38e828bbbf864bu, 0xa3d2f307d32506deu}},  // e^(3/128)
    {1,
     {0x84102b00893f64c7u, 0x05e841d5d4064bd3u, 0x55280bc292234035u, 0x89fef98bfb0c3076u,
      0x5c7720f2f9e9a1ccu, 0xab7e698e36da5eedu, 0x600ffa9058c8cf5eu, 0x15a1b025fa5e04c3u,
      0x491de1781330bbcbu, 0x1da611158d50af3du}},  // e^(4/128)
    {1,
     {0x851954274e0fac0au, 0x2e60e7cacd8d8884u, 0x9fafcc07ca7bc0b3u, 0x76b3175ac20d2769u,
      0x4bbc4e57a10f6f11u, 0xe7c949d8eff57f8eu, 0xf24868000226a8f9u, 0x4f2e618aa6eee1feu,
      0xea06f030c2441481u, 0x9659f94db1d7e56cu}},  // e^(5/128)
    {1,
     {0x862491b414f45e14u, 0x967f31eb2594af50u, 0xed3ac5a3043be481u, 0xb283022a369fd391u,
      0xea9a7502731f1feeu, 0xb69f88946e386d7bu, 0x58531dfb96d943f0u, 0x2640711965f03ae8u,
      0xf2c8e9f31cbeb4d6u, 0x54aa48712399e448u}},  // e^(6/128)
    {1,
     {0x8731e7d3d584e8b9u, 0x9209beb61a0e0eaeu, 0x7d8b029e68805db6u, 0x7fe484594e94081cu,
      0x4db3ffb7d85cd08au, 0xc4230144f9928040u, 0x26853de0543de67fu, 0xf971d41109376634u,
      0x5a63a222c635bdb0u, 0x0bf849dfe8765bebu}},  // e^(7/128)
    {1,
     {0x88415abbe9a76beau, 0xd8d00cf112e4d4a8u, 0xdd14aabac3e1237cu, 0x624bec06ef3fcf23u,
      0xd2f4ee1c25d7aa18u, 0x56f32f75410caf75u, 0x44a1b430c5428436u, 0x94d3ccf6c3ec7771u,
      0x7a3bad21c363e9a8u, 0xf8300a73c38ccd92u}},  // e^(8/128)
    {1,
     {0x8952eeaa1e6626edu, 0x7f0e62531e4256f6u, 0x0d22651bff6a7549u, 0xfe2d70f474774a1bu,
      0xad53eca03e65c65au, 0x82551654091da1a2u, 0xcca4c18274dd3a44u, 0xc116b6e56f450efau,
      0x3b4d0ef13f91e2e8u, 0x082c5316ed3966b2u}},  // e^(9/128)
    {1,
     {0x8a66a7e4c4e6b22au, 0xaf50ce3713ce2f05u, 0x3204d2b5252590b5u, 0xc4c607fb8c3d07abu,
      0xa0867b971283deecu, 0xff06158c2e4df3cau, 0xeb8227f1eae73603u, 0xeb233b9f45827151u,
      0xbd1530ed41a26db1u, 0x1fb0053c69edd088u}},  // e^(10/128)
    {1,
     {0x8b7c8abac3834979u, 0x23b72aa582cae079u, 0xf6e2ba5fa01809dcu, 0x13e298817d2ef735u,
      0x096ae22dc3d5aeceu, 0x3bf5f538e25e4701u, 0x17b55cd94ad6897fu, 0xecce7623bcff94a1u,
      0x563fe960aedb62fdu, 0x7f2146a293b20665u}},  // e^(11/128)
    {1,
     {0x8c949b83a7066b44u, 0x9e8c66dd40755e14u, 0xf3da3da8ea6c3274u, 0x04261d08f503d876u,
      0xf7da756c2e1dfd17u, 0x27bd225fca779092u, 0x73e7aae1a3e485cdu, 0x74e5fa46754c3938u,
      0xf4979020da991560u, 0xfea35eca3fe97008u}},  // e^(12/128)
    {1,
     {0x8daede9fb4091181u, 0xf5c92a5200eedaabu, 0x956773bcd9e848ceu, 0x1a6ec938ced96c90u,
      0x1ca3fda5a5004eb6u, 0xe9ec3d9971474f4fu, 0x8099986f52aca6e8u, 0x4539d0820a32b41du,
      0x679cc4fbfbb3d025u, 0x4c837f03bca7f157u}},  // e^(13/128)
    {1,
     {0x8ecb5877f873c9e8u, 0xac7a4d3206c3015fu, 0x7629b2da6a39122fu, 0xf0946cb9c4a424c8u,
      0x705792c87bfe9766u, 0xf480be00441648feu, 0xad8bffb6ac1983f1u, 0xeb9216a2e1ce068bu,
      0x82ee4dc413554fa6u, 0x1cdda50d5ce27c81u}},  // e^(14/128)
    {1,
     {0x8fea0d7e5d22f376u, 0x92485a20e625fbf5u, 0xc57d82988eb396a0u, 0x83b4124f48a7a6d6u,
      0xb4da640520b212a2u, 0x000aab51dcd7c570u, 0x3168b6e993ec95f7u, 0xb04edb2a4b3208f7u,
      0x301beda0b2352dedu, 0x6e93a25430561486u}},  // e^(15/128)
    {1,
     {0x910b022db7ae67ceu, 0x76b441c27035c6a1u, 0x3c5f864254ab82beu, 0xbbb5b0f28118966cu,
      0xbc3b803a3a8af5bbu, 0x4ef191442ce1e182u, 0x178072e9ef3e2399u, 0x0a584fe312b5ae61u,
      0x73ae406c15b27cddu, 0x3d723db7f88e5662u}},  // e^(16/128)
    {1,
     {0x922e3b09dc54d790u, 0xad38f2055d77d732u, 0xbbebe9508c6d328fu, 0xbe9e8a0346779a79u,
      0xb286404a7f783bf5u, 0xa4794333c1d2a98bu, 0x18a8ef2db994ac18u, 0x56ad1e1c16306395u,
      0x4ccb2f8ad10ffacbu, 0x74c98eb5bf7ce0bbu}},  // e^(17/128)
    {1,
     {0x9353bc9fb00b215au, 0xeb9860044d070592u, 0x6763c7e86356c038u, 0x77d590476f959d26u,
      0xdaba3c051238e6a3u, 0x14c5c9eba7e1c9d0u, 0x735d22d70539ddb4u, 0xd3ba6d91804c447eu,
      0xb1f8203152e9f8c8u, 0xe8b856258ee681a3u}},  // e^(18/128)
    {1,
     {0x947b8b853aafebacu, 0xf667f4e70097199au, 0x8a84bd5bfac69782u, 0x2a497a4ab3113bb9u,
      0xbd2a60160bfadb52u, 0x097985c0a903e47fu, 0x0af845a0fbf113a9u, 0x491ab6f9169e5bb7u,
      0xcc0d576eec52228du, 0x4db24b13a66d20c4u}},  // e^(19/128)
    {1,
     {0x95a5ac59b963ca80u, 0x9bb3e062cebec9a5u, 0x32a1762230f5450eu, 0xd23a6bec9bcb9778u,
      0x5ed196170dba2b34u, 0xfae289c75dbb18d1u, 0x38f8d82d8482b781u, 0x751a929f06557e3fu,
      0xfde78c8adc44f8b4u, 0xbea710ca3082ca7cu}},  // e^(20/128)
    {1,
     {0x96d223c5b10639f5u, 0xaa8ec61fc2d11ea9u, 0xc3cd4cba801f08dau, 0xa2e2151af5557d0fu,
      0x129d3a7eb8d6f8c6u, 0x9bc4fd3006021fe6u, 0xbd3577d4407b6cd6u, 0x4916fbf3e1836a48u,
      0x999eb497ffc58244u, 0x205e18d957ab21cdu}},  // e^(21/128)
    {1,
     {0x9800f67b00d7b805u, 0xeae44b1a7ffaabe3u, 0x7458999f764049f1u, 0xd53a479435d5059du,
      0xb6576877deb5ff7eu, 0x1d97ef3cdb2401d3u, 0x043e61f828a91c78u, 0x5c56ee0716d41b76u,
      0x578b3b54b2c2bde4u, 0x2e6192c65f51e039u}},  // e^(22/128)
    {1,
     {0x99322934f54147c9u, 0x953687e26c669095u, 0x1138b4338eb31936u, 0x7c50e649ca068ef0u,
      0xf14adb6efacf6dafu, 0x5e9350cddb5aafbfu, 0x19c9d6ec3cd8cedau, 0x000d8da1817cb6c9u,
      0x936f5bc40da6ef00u, 0x86516b05ad8664bdu}},  // e^(23/128)
    {1,
     {0x9a65c0b85ac1a96au, 0x7062465be33249a2u, 0x847358538982478cu, 0x230db4adf1746808u,
      0xc73b9006b021cf84u, 0x106e57b61f7f1004u, 0x34a88b5324f1a452u, 0xca85cf4b87dd346fu,
      0x0a6fe368d6e5985du, 0xcbe54b7353c202ccu}},  // e^(24/128)
    {1,
     {0x9b9bc1d39100927au, 0x8e72d00e40c3f393u, 0x003bd2ff701a030fu, 0xfcbea459767e8763u,
      0xa5125c283d49eb12u, 0x802ef47b71876338u, 0x684a0b9750656c98u, 0xaacb0e937fce8e79u,
      0xeb2786eafbea7544u, 0x7bd18ce4048543b4u}},  // e^(25/128)
    {1,
     {0x9cd4315e9e0832fbu, 0xa34f397a1f83baa8u, 0xa664dd104af46af4u, 0xb33ee3c565ade5b9u,
      0x6f57b6c2543e31d7u, 0x61d5796c0db855fbu, 0xc0a76f8b9c5575c6u, 0x4e6d26bcbfaca379u,
      0x190ea6e7c6e2bf4eu, 0x743324af1897447fu}},  // e^(26/128)
    {1,
     {0x9e0f143b41a553fdu, 0x23008f4c55f56fbbu, 0x491634143cde0202u, 0x8f17dc02131e9c0au,
      0x7df63d8df9500c8du, 0x6f402c611bebc754u, 0x8dbd78cb61e5daa6u, 0x64422b5717b4041fu,
      0x95749273e8a79445u, 0x7d776459abdb2ae5u}},  // e^(27/128)
    {1,
     {0x9f4c6f5508ee5d51u, 0xbbdee0206028ab6bu, 0xabbb03b010a259cau, 0x23cf2474bcef8461u,
      0x3db9cdea9a601d51u, 0x24273cf60e8b6bdfu, 0xb76abdf7dd49750au, 0x6cfcc965c19b29c7u,
      0xa4a01baba79d84aau, 0xf40934e1dc65b97au}},  // e^(28/128)
    {1,
     {0xa08c47a161f19078u, 0x5d846bf10b13df6au, 0x38c74d961843151eu, 0x2b4e1fbe5e1e3971u,
      0x10d56a7fc852f980u, 0x1bccb9f804087ce0u, 0x63b978e2963b9eb0u, 0xb3a9f2228081867du,
      0x390f9312ab5c4b10u, 0xa6f1fc89405a7d2du}},  // e^(29/128)
    {1,
     {0xa1cea21faf8ac771u, 0xd268bc652de9f407u, 0xf4863dfce7ffff90u, 0xc3227bed3d7e35d1u,
      0x07513ea2f707fb5du, 0xf68ce37d33e630f2u, 0xe70f392e3830945eu, 0xae521fcc57a2bf8cu,
      0x17c4d76514fbe15cu, 0x7dbc580c52307530u}},  // e^(30/128)
    {1,
     {0xa31383d95d6106dau, 0x01ec63b3002d9c0cu, 0xd806948c6c39d9a3u, 0x3d29704658a206e7u,
      0x87c1134a57b50061u, 0x29a60e2985a1a23du, 0x194e0145be11f968u, 0x51b067ac0d5d6bf1u,
      0xf27a35d392aa8c60u, 0x1ace9c196bfad7dfu}},  // e^(31/128)
    {1,
     {0xa45af1e1f40c333bu, 0x3de1db4dd55f29a7u, 0x621c438b25df1585u, 0x4c9f4678ad3105f5u,
      0xd7a1733b2726e6e9u, 0x752a6f2f1ae273a9u, 0xec5ac020234be1ddu, 0x99ce2eb2a772363fu,
      0x2179bd1f111d967cu, 0x6d65c0dfe6b16fb1u}},  // e^(32/128)
    {1,
     {0xa5a4f1572d633a32u, 0x8bbdaddb0da79996u, 0x3a8c127e89c129a9u, 0xfd5dd7d436600374u,
      0x70a5c5b30ecea96eu, 0xb560c83cab604d4eu, 0x9564270e4f9a068eu, 0xeaac6b84bb2ef4f1u,
      0x2c1ee1030f0195dbu, 0x685d60905886ebaeu}},  // e^(33/128)
    {1,
     {0xa6f1876108f3009du, 0xa911f650b893501cu, 0x185380d5269b57efu, 0x46dce364c80754aau,
      0xa76a206d9651497du, 0x7fd92b25a7d6b5e8u, 0xed3c2f22c6ed3c3du, 0xbf9234a62ac7794eu,
      0xb10c8aee4cbbc017u, 0xab54f3c9fefc7829u}},  // e^(34/128)
    {1,
     {0xa840b931e09e67aeu, 0x9f568761f4c94954u, 0xdd6a72264841384bu, 0xbc45bfd680f0a7d3u,
      0x989e922488956982u, 0x4642889ee7089b51u, 0xcf92d187fcd6ad1du, 0x67cd5b27a8d90bbdu,
      0x4768290e2b92f76cu, 0x7c4be39d0c8cef8eu}},  // e^(35/128)
    {1,
     {0xa9928c067d67bb65u, 0x16cc14c91b4fdb27u, 0x63232c3e9bfa0a11u, 0x37a84887f71cf53fu,
      0x478824b97b001fd3u, 0x6c601d5a903aa117u, 0xbe3dd62854edb8e6u, 0x9252f7d8c97ced2bu,
      0x8409c85d7e9f6ba8u, 0xbb32285459eaf52du}},  // e^(36/128)
    {1,
     {0xaae705262c63dd93u, 0x3e16eba57d3d3eefu, 0x1869b6619f7503d9u, 0x2c801f4ab6b300bfu,
      0x4fac900156a1b834u, 0x20a31109c9ce881bu, 0x2d14a344883f5cc1u, 0xe7c812c87cb3e50au,
      0xbe42ba03c1c4c0deu, 0xb81fb44aa6eeec73u}},  // e^(37/128)
    {1,
     {0xac3e29e2d3d7813bu, 0x0e93c017936f2fa0u, 0xc41ae021229ddf14u, 0xe0a8847166f6b422u,
      0x57b8dd221a6ffd80u, 0xd093d67819664d65u, 0x9f52a62fa16dc12au, 0x2a9a13cb376d95d8u,
      0xdc2f0a0468b3b644u, 0x6b5caf667a9ce357u}},  // e^(38/128)
    {1,
     {0xad97ff99087ecab8u, 0xf7029f01758c0621u, 0x128f49c207497710u, 0x02073979d5f92df3u,
      0x00afdae8b1baf450u, 0x058674cbad2fbc2cu, 0x06a69fa711477286u, 0x2b0942c69fc8f4c0u,
      0x704799fcf8d70e34u, 0x1dfc649d232106e4u}},  // e^(39/128)
    {1,
     {0xaef48bb022ffa9dau, 0x89923298baa201e1u, 0x4ed9617806799385u, 0xf10196afa117c185u,
      0x355f75450137a911u, 0x777680b60320c24cu, 0xd3f72e333117f371u, 0xf17c3a2c21a2a36du,
      0x860095ab79a94f5bu, 0x9ae59493c3a1f0a3u}},  // e^(40/128)
    {1,
     {0xb053d39a558743aau, 0xb23e8de5235a5bdfu, 0x7c495d57800cffe5u, 0x344f7ee57951b9c6u,
      0x75cf511fbecba3ddu, 0x67ec0ce64f515cceu, 0xf79269096c06e9f3u, 0x0fdd6ba57066a29du,
      0x77ac76c1c44143beu, 0xc34c02d046953202u}},  // e^(41/128)
    {1,
     {0xb1b5dcd4c192c269u, 0x39863ee4919e1311u, 0xe87614216a080a77u, 0xab07e2b96ec54367u,
      0xd51cf0726e600e8bu, 0x52f0b25129eea2f2u, 0x9be0d73ff7f18239u, 0x5ae2d7b98fad4018u,
      0xa7b9814e4128d407u, 0xbe0eac4487855f82u}},  // e^(42/128)
    {1,
     {0xb31aace78de3e2d0u, 0xf05f75fcb3b75152u, 0x1a0cfe1b3714a029u, 0x8ba807f49ae43567u,
      0x4258d268a7392963u, 0x8610cc0215cd8019u, 0x1081074fb91267f3u, 0xdf21cc24be33f83eu,
      0x8eb2fcef73a5a8b5u, 0xa5c7424c50fb1835u}},  // e^(43/128)
    {1,
     {0xb4824965fca1967eu, 0xd7cc08291bd3a598u, 0x5c9b53139de09776u, 0xd965ecd563a9bd88u,
      0xd6388aaf54cdaf0fu, 0x5a180e4e672286d3u, 0x0a586b38acf98ab1u, 0x38b3f2ddc179dd79u,
      0xfdf7a6b20395b732u, 0xc3370fa18aceff1eu}},  // e^(44/128)
    {1,
     {0xb5ecb7ee81a513fcu, 0xeb29c6ae62d0201fu, 0x7bdce92f03e23eaeu, 0xc70dce6d55bf4cdcu,
      0x1a5c92155e9b2243u, 0xc20d3cd7b140e45fu, 0x1aabcce5b3bbc065u, 0x65b6fb6e03490f37u,
      0x95e00bf3f03292a9u, 0x3ab24a76e485b9fbu}},  // e^(45/128)
};

// sin(j/64) for j = 0 .. 51.
const Constant kSinTable[52] = {
    {0, {0}},  // sin(0/64)
    {-6,
     {0xfffd55577776a76au, 0xa4e32b07c44f7298u, 0xb0607dfd58900901u, 0xdfb06f6616c755a8u,
      0x6f508457a880d37au, 0xd1263ef18b8b3ddcu, 0x90d600559865fba3u, 0xa6e38c3f6be5d1eau,
      0x30d46ac6fd41ff4fu, 0x2cd6660fed7a7240u}},  // sin(1/64)
    {-5,
     {0xfff5557777437465u, 0x7f209bb6a3c8cabcu, 0xaf21a5d8c222278fu, 0x8202b22b4fd7bcb6u,
      0x3c646e9be8a1dc79u, 0x8af2ffd71d3f260bu, 0x1be45910ab7aa8a2u, 0x89a6573aed8f5444u,
      0xb1e06cbf525f1a94u, 0xc061e6e1984c89a2u}},  // sin(2/64)
    {-4,
     {0xbfee008197dd454cu, 0xc841722cd0cc4757u, 0x5f5ca5a34d0d55c6u, 0x41e30ad28e8fa0a5u,
      0x5017ddb3d0c7ad88u, 0x5dbb05e41a5a79a1u, 0x5b99cf89dafa9fbeu, 0x353aa845e326a2e4u,
      0x23fc7acd16608d47u, 0xa866a2b9567d7e8eu}},  // sin(3/64)
    {-4,
     {0xffd557776a76d5a5u, 0xd259b2f692d4acafu, 0xb074dfbb9cbf2d7cu, 0x2fd5380d8b57b62cu,
      0xcb76f0a504803527u, 0xdf2b307f05f828c7u, 0x07140fbeb2f7c1d8u, 0x9187c077e56278acu,
      0xb583a4596f19a007u, 0x8296297c5a0de7e4u}},  // sin(4/64)
    {-3,
     {0x9fd658968baad4dbu, 0xcdd5acd72e93c648u, 0x2c7722f7b87d51c6u, 0x81138331fa9bb4aau,
      0x7539aa193e1f6a2cu, 0xd30ddc11d72360feu, 0xd0687d50cc99c45au, 0xdfdb52c55b45ab08u,
      0xfbac12d8d67916b6u, 0xe78d4317a2cc1311u}},  // sin(5/64)
    {-3,
     {0xbfb808192a8720d7u, 0xe168c00280d0803fu, 0x2c842fa61c9fad56u, 0x6f573c8ed90fbf78u,
      0x5307e0c8d6f5a161u, 0x3e37949527264283u, 0x34f70a63bd950e04u, 0xf2e22f802b31c8efu,
      0xe4fdceb5ed30656bu, 0x5d0cca39476c5ae6u}},  // sin(6/64)
    {-3,
     {0xdf8dbc2b41c8ebd2u, 0x3083bd4998f94ac0u, 0x93f993a258480b8cu, 0x846881ecc172afe4u,
      0x69057a01b218d461u, 0x0c4fd5b498b49aafu, 0xa73196e12061779du, 0xddeca6ee38332882u,
      0x25b225240cc12a6au, 0x7062bc75a96907d8u}},  // sin(7/64)
    {-3,
     {0xff5577743771ae50u, 0x34d43390fc4fc2d2u, 0xcca813daf338c420u, 0x03ccaf82cfeb18f6u,
      0x8c86aa28d6885714u, 0xe4147c824bf4db87u, 0x2deaf68213ee0d1fu, 0xd342b3e61a28703du,
      0x34e48ce364b44459u, 0xb81797d5626f6056u}},  // sin(8/64)
    {-2,
     {0x8f869ebd7e757522u, 0x0d5ecd12cb6945e9u, 0x0653cf16fd49a783u, 0x67c37b68b9ea207au,
      0xb051ae808ac8721fu, 0xd8229af4bf45c5ceu, 0xa19b7b66b5f0c0cfu, 0x8f82e4174def9c58u,
      0xe03d94c193b95808u, 0xaec4cb03bf8de3b9u}},  // sin(9/64)
    {-2,
     {0x9f598962eb365a8fu, 0xaccd6cd9721f5650u, 0xe31450aed5a9227au, 0x6e36e74d88d3ff7au,
      0xedaf708b639c5726u, 0x51b1ecdb268e0ae8u, 0x407fb86a5f318c6au, 0x516fd59d4c0efd6cu,
      0x76fb9606f54d2ad7u, 0xbe65500b7b9035cbu}},  // sin(10/64)
    {-2,
     {0xaf227e7d09379521u, 0x779f380ec945254au, 0xe7ebd59230c91351u, 0xcdbfae576ee76927u,
      0xced62a494efef18au, 0xbe0d9cb71ee74d3au, 0x8abb4bdbe0898cd8u, 0x9cb12dce99cf6cd2u,
      0xd9b3cd957e99dfe6u, 0x81ce563d3546cd9eu}},  // sin(11/64)
    {-2,
     {0xbee0817dd795a8adu, 0x5a8711e4be158961u, 0xda6bce5b80627bdcu, 0xb017937d669ac039u,
      0x2d129ba94547a90eu, 0xb505630dee160902u, 0x5082a8c0e4aa7b7du, 0x0cb791473aeee55cu,
      0xbfedb06029bb7c43u, 0x66f8f75bbe46cea7u}},  // sin(12/64)
    {-2,
     {0xce9296867618919cu, 0x43d80b1137d3e944u, 0xfd18e73a4e11debbu, 0xaaee0ba3829fb560u,
      0xe86221e7f51c6229u, 0xfbb258f1c6d98c7fu, 0x21b43a7e63e3f4a1u, 0xce1dbb9d2e3d95d1u,
      0x19703dfa2d6e578au, 0x4dee50916b8e6090u}},  // sin(13/64)
    {-2,
     {0xde37c276e30ccb38u, 0x34ad4f619560b914u, 0x9ba8cdb1da3da30cu, 0xad25b1b447073490u,
      0x6ee7c76948cba8c0u, 0xaf06e87db0c056b3u, 0x63b80f5836afa2e8u, 0x9c76f838fcf6eaa5u,
      0x1522e49ead6ad929u, 0x70d530a1197c25d7u}},  // sin(14/64)
    {-2,
     {0xedcf0afdad2e7d9au, 0x3be5267207c36594u, 0x21fc5d4fe992c21bu, 0x9632e11c14570630u,
      0x504be30b80b4c7c5u, 0x0b92929598929b15u, 0xce50a5a2d0058474u, 0x0bb70be6477db921u,
      0xef377ea9a1c3ee14u, 0xdf00960cedb2b8a6u}},  // sin(15/64)
    {-2,
     {0xfd5776a798abb5d4u, 0x4ef5ee39a8f458d7u, 0x7559d99235f6d496u, 0x2635c21abe4cc3c0u,
      0xf1fca1510aa06450u, 0xae00314d42d27396u, 0xf4a9f8e6acd5c360u, 0x1ab98df5019fec27u,
      0xbed5057c662a272fu, 0x577a215ca1704e66u}},  // sin(16/64)
    {-1,
     {0x866806779b21acc0u, 0x9ebe6d83a97088a3u, 0x50e2a08704eb6ee8u, 0xe16a1cb72d1f4f2cu,
      0x56bff66f36e1afe2u, 0xc31e63d30331cadbu, 0x2b4dd5a60d079ca9u, 0x3955f24c9410d6a1u,
      0x487ac8a6d9f8b0f3u, 0xa16861732ac58396u}},  // sin(17/64)
    {-1,
     {0x8e1beb2635c3b28cu, 0x0edfc1b9fe8ffc63u, 0x765dbcc31d78c0f0u, 0x43f08c56c73c3e85u,
      0x316b5d0ffa66ba20u, 0x7ff3186ac752f3b2u, 0x555536a919965ee3u, 0xb7e839d457e0fa2du,
      0x851599545888b220u, 0x29f8c931f0f2844cu}},  // sin(18/64)
    {-1,
     {0x95c6ee21f5a4f915u, 0x53899f2d806a3373u, 0x9c0fb811428e2eeau, 0x933e0b853f0c3215u,
      0x5d75d72e2dd87c2cu, 0x57aaadc5f3458e28u, 0xa668ca36764b5a43u, 0x6ed67cbb6a28e03au,
      0x8e0989f2fd349e9fu, 0x9648424b5de7c9eau}},  // sin(19/64)
    {-1,
     {0x9d6894bb4e9ec004u, 0x0f554121e0e69c51u, 0x0c07ff5b67d64a85u, 0x48d2ef620bf0a8e2u,
      0x5006db9efe0206abu, 0x6d02eea8e1ecc8d0u, 0x6c156121e1ed34f1u, 0x0917811d79dc8271u,
      0x341f9472ad63587cu, 0xc82c6098998c59bdu}},  // sin(20/64)
    {-1,
     {0xa50064d879e90304u, 0x774d7611d5905841u, 0x27e579c789d69dc7u, 0xbd8fbe8392591484u,
      0x4c130c2c0eb13c65u, 0xc24a30e8997d861fu, 0xea0da790e09ef8a8u, 0x2ce88ea40fc41a97u,
      0x9c1af1d4b7dca6fbu, 0xffffb4b2bcda73b9u}},  // sin(21/64)
    {-1,
     {0xac8de4fd17acb97cu, 0x74bac3fe0cae4521u, 0xdd04db2ce940048du, 0x60b5c4cea79bf921u,
      0xb39d034fa0445d61u, 0xff0ea4c4a9a4e0d0u, 0xa2f57464145b14b9u, 0xe35b6cbba3de7e9bu,
      0xcd00dc411df4758bu, 0xcbf74d4dd531bdbcu}},  // sin(22/64)
    {-1,
     {0xb4109c51c6bfb44eu, 0xedbfb776aa63ae99u, 0xda56ba2f81635f88u, 0xc8ea53aa1852bc6du,
      0xb19dd824d8330b06u, 0x9cbd46dbceb9ec6eu, 0xb552e57fe915985au, 0xa1c62e324409a61eu,
      0x48168bfdee8a474eu, 0x93f4a0b17e6e39e1u}},  // sin(23/64)
    {-1,
     {0xbb8812abb2109e91u, 0x528ceb44931bcbb0u, 0xa2641feaa514d5f6u, 0x7e5c49bc481f9cd9u,
      0x7da374199ac26669u, 0x4441ec2c71d07315u, 0x85cdfae750f17244u, 0x3a03b1d627a0306du,
      0xc93d44c14de5036bu, 0x1cc37ca8ee01d476u}},  // sin(24/64)
    {-1,
     {0xc2f3d094134a4b14u, 0x81d36bf59c07ca4bu, 0xf16aea79a020bb27u, 0xfcc530021868b1d0u,
      0x9aebfc841d385b41u, 0xb75d1edc86e25bccu, 0x4d9720aa175b5cf0u, 0xa24aa96bb0f9e043u,
      0x38fe75de93a2a327u, 0x24a4181ef9e34be3u}},  // sin(25/64)
    {-1,
     {0xca535f4faa36252cu, 0x63d832f815081423u, 0xafb8a6d16148f2adu, 0xfd650b95506e388cu,
      0x6fde2fde036b6b19u, 0x9be8057221924348u, 0xd8a48c5fc372df75u, 0xf6a4a31e943b3698u,
      0x62661a475b06ceafu, 0x3d1ac2f62fa228e3u}},  // sin(26/64)
    {-1,
     {0xd1a648e628664f2eu, 0x778e25798999bb88u, 0xec61aeab0a180caau, 0x487640b269b893ffu,
      0xdb1d6ed5b97ba4dau, 0x0bec7ae82b692af2u, 0xdf178c4d0554d9a9u, 0x19c671f60299eb65u,
      0x905ff6f437eb48ccu, 0xc9ee0450bcc8f652u}},  // sin(27/64)
    {-1,
     {0xd8ec182990b0b4a3u, 0xb7a68cc15cd8a558u, 0xe06d4168110f416cu, 0x6e49f16882869186u,
      0x0c74c6fe8aeb6a4eu, 0xd4a20cc63be12b5cu, 0xde239f92dd4bf835u, 0xb322dd63373d2223u,
      0xbf050f9bc70e78fbu, 0x3ec294c67e7a584fu}},  // sin(28/64)
    {-1,
     {0xe02458bd8a051919u, 0xfe6757e9fa681998u, 0x705c0706f36139e0u, 0x9f34a4d256216e4bu,
      0x0c0c1976003e11f1u, 0x5fa3ba0eb8f5f8ceu, 0x6acf15c715bc10bcu, 0xb1b12b622ce67e12u,
      0x4164c21e93d77d3fu, 0xa936f3e71b7c6d9eu}},  // sin(29/64)
    {-1,
     {0xe74e971ea528f6d0u, 0x375ed251d67f6042u, 0xed37e8ef375a1c75u, 0x53639b6ebd8c155bu,
      0x3f8c7fe33aa6f73cu, 0xc289bfc82e6970acu, 0xaf7cfc45dfbab8c5u, 0xeb2089c44cc0a5dbu,
      0xb29e60d5eba97a14u, 0x5714f1abbbb24076u}},  // sin(30/64)
    {-1,
     {0xee6a60a994e4d21au, 0x98dc2e3fb33cd673u, 0xf51c3dbcbe0a5fa5u, 0x2c8a698ea6812e14u,
      0x7539a78b865a8929u, 0x30e5a29b2f19642cu, 0xc86f04769aadfd4du, 0xe155daa5fe442bcfu,
      0xf728985ff67bb12cu, 0xa69d2a2b0c1461a9u}},  // sin(31/64)
    {-1,
     {0xf57743a2582f7f43u, 0xb25e1b27ec1bdb33u, 0x25e8b69f95e279abu, 0x16606d27a541b68fu,
      0xb66b5d147539f6eau, 0xb9fd1d325d77ed98u, 0x1a08cf701eac46ddu, 0xa52c533bd11d6f9fu,
      0xc784481145e8e2f0u, 0xe63e17a952bca6cfu}},  // sin(32/64)
    {-1,
     {0xfc74cf3b55e4b8ceu, 0xca857968051a12c8u, 0x2e52c3924304749du, 0xe187520e1b10db7au,
      0x0e7ec506d33ac94eu, 0xf50cdc92fc3197ffu, 0x9501770faeec5f1bu, 0x24afb2f546897706u,
      0x06a5e1b5a10e5c35u, 0x178f4c3d631cfe8eu}},  // sin(33/64)
    {0,
     {0x81b149ce34caa5a4u, 0xe650f8d09fd4d6aau, 0x74206c32ca951a93u, 0x074c83b2d294d25du,
      0xbb0f7fdfad2b5f44u, 0x313a47469e178116u, 0xb38e89d6f6997e46u, 0x2528d66400295bfbu,
      0x41a723985e481778u, 0x8e88965987d794deu}},  // sin(34/64)
    {0,
     {0x852010f4f0800521u, 0x378bd8dd614753d0u, 0x80c2e9e0775ffc60u, 0x9947b9132f535740u,
      0x4f464f06a5863a0bu, 0x5b4bb4cb44801786u, 0x0258719c2399de2eu, 0x2dcc67adf3d618bdu,
      0x0043604e68ca6857u, 0x63ba22e4e876241au}},  // sin(35/64)
    {0,
     {0x88868625b4e1dbb2u, 0x3133101330225272u, 0x00c143a5cb16637cu, 0xb7daf8ade82459ffu,
      0x2e98511f40ffbb9cu, 0x9d924d29d9fd2440u, 0x9baa1442fe02182fu, 0x180793756c6f18b2u,
      0xc0300b902e5d8410u, 0x4f044b29de51bebau}},  // sin(36/64)
    {0,
     {0x8be472f9776d809au, 0xf2b88171243d63d6u, 0x6dfceeeb739cc894u, 0xe023fbc165a0e3f2u,
      0x6ff729c5d572ec74u, 0x8ae73c436a7ca20au, 0x0afe863297472b00u, 0x35abfdafd60e032du,
      0x6d0465c36842d2d1u, 0x25718f2c287a78cfu}},  // sin(37/64)
    {0,
     {0x8f39a191b2ba6122u, 0xa3fa4f41d5a3ffd4u, 0x21417d46f19a2223u, 0x0a14f7fcc8fce5c7u,
      0x5b4b28b29d128af3u, 0x9f89545050da2540u, 0x2d9ea398947a01b2u, 0xb5fcad13f3f0a1bbu,
      0xbf70affde3c4be9du, 0x21689cffb6055076u}},  // sin(38/64)
    {0,
     {0x9285dc9bc45dd9eau, 0x3d02457bcce59c41u, 0x75aab6ff7929a8d2u, 0x87195525fdace200u,
      0xdba032874fb88d3cu, 0x49c1cb3d31bde0b4u, 0x1f07386c86c1495cu, 0xb13828e0bc7fcaceu,
      0x13071f5b5f0b747fu, 0x085fdae2739de2bcu}},  // sin(39/64)
    {0,
     {0x95c8ef544210ec0bu, 0x91c49bd2aa09e851u, 0x5fa61a156ebb10f5u, 0xf8c232a6445b61ebu,
      0xf3c2ec268f90401fu, 0xe80594be05125480u, 0xefd5aff7c52be852u, 0x27f8d5f0e5cdc91du,
      0xde759e14f92ebdf0u, 0x6c5851333ab9d457u}},  // sin(40/64)
    {0,
     {0x9902a58a45e27bedu, 0x68412b426b675ed5u, 0x03f54d14c8172e0du, 0x373f42cadf04daf6u,
      0x7319a7f94bee5f3cu, 0x8effb27d7c0e616bu, 0x1ebd5113e0ede29fu, 0x0485c77e91485289u,
      0xfa7ce3e5cae1b9eau, 0x4bf52a859d810443u}},  // sin(41/64)
    {0,
     {0x9c32cba2b14156efu, 0x05256c4f857991cau, 0x6a547cd7ceb1ac8au, 0x8e62a282bd7b9183u,
      0x648a462bd045cab1u, 0x8f14cad524f1dd6bu, 0x952e6f6a8d9242b0u, 0xd6d14ec2307cd9e6u,
      0x23cba554361d1046u, 0xbdb184e69204a05eu}},  // sin(42/64)
    {0,
     {0x9f592e9b66a9cf90u, 0x6a3c7aa3c1019984u, 0x9040c45ec3f0a747u, 0x597311038101780cu,
      0x5f266059dbfeaf35u, 0x0afae163e5e0de6au, 0xc66d69cb0f005d79u, 0x54ab686913b4bb64u,
      0x2cb949eb5ffb854du, 0x9276a0ec21194946u}},  // sin(43/64)
    {0,
     {0xa2759c0e79c35582u, 0x527c32b55f5405c1u, 0x82c66160cb1d9eb7u, 0xbb0b7cdf4ad66f31u,
      0x7bda4332914f1901u, 0x6ca11f4093f211d4u, 0xef29ee5f973634beu, 0xb70ff3add517276eu,
      0x5953d86688305cc1u, 0xb7e285f16967127du}},  // sin(44/64)
    {0,
     {0xa587e23555bb0808u, 0x6d02b9c662cdd293u, 0x16c3e9bd08d93793u, 0x634a21b1810cce73u,
      0xbdb97a99b9eee978u, 0x3b9336491112d213u, 0xca67bcb88135b970u, 0xebcbbcb3b59e76d8u,
      0x811786a43e498deau, 0xe13cc3fbb4ede5ccu}},  // sin(45/64)
    {0,
     {0xa88fcfebd9a8dd47u, 0xe2f3c76ef9e24399u, 0x20f7e7fbe735f8bcu, 0xc985491ec6f12a2du,
      0x4214f8cfa9975ce8u, 0x1a0fe34d72ac7226u, 0xff9d7a6e55430115u, 0x6525549f215eddceu,
      0xe1664007efa4a395u, 0xf1eed1c0291c2bbau}},  // sin(46/64)
    {0,
     {0xab8d34b36acd9872u, 0x10ed343ec65d7e3au, 0xdc2e7109fce43d55u, 0xc8d57dfdf55b9e01u,
      0xd2cc1f1b9ec7f704u, 0x38664d3865686c06u, 0x13da5dd719d3aa6eu, 0xde9a0465cb130e48u,
      0xbbf5e8ba2f10ab9du, 0x20b04d20024b02c9u}},  // sin(47/64)
    {0,
     {0xae7fe0b5fc786b2du, 0x966e1d6af140a488u, 0x476747c2646425fcu, 0x7533f532cd044cb1u,
      0x0a971a49a6a40f98u, 0xef13e9a827e858eeu, 0xe7c8e05106f81956u, 0xb53cadf4f5459f68u,
      0x988fd59ebaa33593u, 0xaf419799e64d7717u}},  // sin(48/64)
    {0,
     {0xb167a4c90d63c424u, 0x4cf5493b7cc23bd3u, 0xc3c1225e078baa0cu, 0x53d6d400b926281fu,
      0x537a1a260e6b7a1fu, 0x0963f8c792b101dfu, 0xe65999ff1b9549c0u, 0xf25f9130bb6195f7u,
      0x4f3a3d823e967393u, 0xca0ce26f68b690aau}},  // sin(49/64)
    {0,
     {0xb44452709a597529u, 0x05913765434a59d1u, 0x11f0433eb2b133f7u, 0xd103207e2aeb4aaeu,
      0x111ddc385b30f6abu, 0x539ad8d92b4ae134u, 0xb5536120eb08228fu, 0x6f114a27efb95d69u,
      0x7373ca7c089039d5u, 0x2824f2d8abad4678u}},  // sin(50/64)
    {0,
     {0xb715bbe205ef06f1u, 0x8d67a8052ace9125u, 0x2bb7e61576f29d2fu, 0x345b4d3d261c49fau,
      0x2cd8a3a72525bda7u, 0x16f93cf392174ed9u, 0xe0680cbe0ac2478eu, 0x41d33458e876de6bu,
      0x79c64bbe27a33cd9u, 0x669868feff1c2957u}},  // sin(51/64)
};

// cos(j/64) for j = 0 .. 51.
const Constant kCosTable[52] = {
    {1,
     {0x8000000000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u,
      0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u,
      0x0000000000000000u, 0x0000000000000000u}},  // cos(0/64)
    {0,
     {0xfff8000aaaa4fa51u, 0x4514074bde6ace45u, 0x104dd21b8d241e94u, 0x121a32356ac7f294u,
      0x9b3ed7ade7d32643u, 0x4942277eedc98229u, 0x01e286c46eb671beu, 0x3a897fe0b77519c6u,
      0xb263f5f05424f909u, 0x7095ca072e8a1ecfu}},  // cos(1/64)
    {0,
     {0xffe000aaa93e9589u, 0x576da4ec94946fb9u, 0x419c52ed4a661fc5u, 0x79a38edb178307b4u,
      0xc062a31287eae02au, 0xf252a14ba918e8cdu, 0xfc753c970403f94bu, 0x4d44035bb371a8acu,
      0x2b1b8482670f22e7u, 0x85d6503e4c229c78u}},  // cos(2/64)
    {0,
     {0xffb8035fefccf674u, 0xc4a9f9b72a141836u, 0x299a949cee13e78au, 0x1bf14a18c4cb657eu,
      0xa0af570b7acfde55u, 0xbe6ad5eee201480cu, 0x915b3322283b77bau, 0x85e591620bde6e4eu,
      0x549d6a6c8a07d02du, 0x4244a1410935c115u}},  // cos(3/64)
    {0,
     {0xff800aaa4fa69a65u, 0x070f73284de215b8u, 0xf80466e85a2928bdu, 0xfff062e6c3e646d1u,
      0xb609267a342fe205u, 0x383c3ab7db02969cu, 0xa116e80b8283e803u, 0xccd95f9da4b2a421u,
      0x86f62731fb825705u, 0x416020384a0e45f7u}},  // cos(4/64)
    {0,
     {0xff381a094f7b771au, 0x05e641b4834be062u, 0xb9df9716ae6d2f79u, 0x3d4c4669daecd3a9u,
      0x4369825499386bafu, 0xed7df6d71a4c8dafu, 0xe61cffa9cfc3c87eu, 0x479546ad286858cdu,
      0x9eef10b2e490eb59u, 0xe0b6256e3faeb852u}},  // cos(5/64)
    {0,
     {0xfee035fbf35cda63u, 0x2056a6bf1b6b28dfu, 0xc3813d8eb961faadu, 0xf56a11fed817f7afu,
      0xdfef1c85ef3f03ffu, 0x6ffb549f01b35920u, 0xdacc91af53e6ac1au, 0x629120d076835799u,
      0x2b22b9525ac5a313u, 0x4f06a287ccbf3c84u}},  // cos(6/64)
    {0,
     {0xfe78640074cd88f5u, 0x1ebc368c35611b2au, 0xd38361e93aa13760u, 0xf818c2716d8c8afbu,
      0xb0378c13cc9ce305u, 0xc4da16a0503e607fu, 0xfb4dc741aec45210u, 0x6ee2bf5b5d948d86u,
      0x58d00e01dd097554u, 0x565cf965e1a88c75u}},  // cos(7/64)
    {0,
     {0xfe00aa93eade9b6du, 0x1e6a129df6f18ce5u, 0x649bab98783f8310u, 0x962ddb33e7026cf1u,
      0x3493560741c56b3bu, 0xb1146ebf6b128c15u, 0xf2a448346d2a89eau, 0x65f0ab60b7a7f8bbu,
      0x0f28806db5912d38u, 0x6509c28b954bd6b7u}},  // cos(8/64)
    {0,
     {0xfd791131e25e97abu, 0x54c7b317625d2cc1u, 0x578c42df76b5a002u, 0x56dba79a1f0f43d9u,
      0x0e9b3e852865dcb2u, 0xdf989770f5b973c1u, 0xe60e5f47bd87f6a1u, 0x10a0db8914c65cbfu,
      0xce26dda32c1ca680u, 0xfb7dbb2a8bd7af22u}},  // cos(9/64)
    {0,
     {0xfce1a053e621438bu, 0x6d60c76e8c45bf0au, 0x9dc71aa16f922accu, 0x10e95144ec796a24u,
      0x9813c9cb649ac8f6u, 0xa5a9a65c271485b0u, 0x269f96c0f9e8c865u, 0x3b42368873c8905fu,
      0xcf0afacb25c0245du, 0x0408d18709eae33bu}},  // cos(10/64)
    {0,
     {0xfc3a6170f767ac73u, 0x5d63d99a9d439e1du, 0xb5e59d3ef153a426u, 0x5d5855850ed82b53u,
      0x6bf361b80e3980c8u, 0x01a567edbd7aeb72u, 0x1b4418971692070cu, 0xe348ecce086825b4u,
      0xea6dc15a69bee69eu, 0x0d7a29d1d4b5beb3u}},  // cos(11/64)
    {0,
     {0xfb835efcf670dd2cu, 0xe6fe7924697eea13u, 0xea358867e9cdb389u, 0x9b783f4f9f43aa56u,
      0x26e8b67b3bc76154u, 0x8c62b2e5f914f757u, 0x92950edba7ac174bu, 0xb36ec3def29c7c34u,
      0xee84ef8196b141b0u, 0xb271972e6f64fd3au}},  // cos(12/64)
    {0,
     {0xfabca467fb3cb8f1u, 0xd069f01d8ea33adeu, 0x5bfd68296ecd1cc9u, 0xf7b7609bbcf3676eu,
      0x726c3301334e579bu, 0x2dd470286fce6d7eu, 0x12363c249c277e34u, 0x887c78bb3041d24cu,
      0xb91bcdbfee767843u, 0x294f4d80648eff77u}},  // cos(13/64)
    {0,
     {0xf9e63e1d9e8b6f6fu, 0x2e296bae5b5ed9c1u, 0x1fd7fa2fe11e09fcu, 0x7bde901abed24b63u,
      0x65e72f7db4ec686eu, 0x311495c317a36a41u, 0x0d26d43853b9335cu, 0x508dd12362fca407u,
      0xaf945024a9a10d81u, 0x197ec082717e640au}},  // cos(14/64)
    {0,
     {0xf90039843324f9b9u, 0x40416c1984b6cbedu, 0x1fc733d97354d426u, 0x5788a86150493ce6u,
      0x57cae0326742eeffu, 0x4b9639bf3e42faa1u, 0xa20cc972501eb4d1u, 0x91b850ed479b5441u,
      0xfe9d3b8e3fbefde2u, 0x20e772cbf1912cfcu}},  // cos(15/64)
    {0,
     {0xf80aa4fbef750ba7u, 0x83d33cb95f94f8a4u, 0x1426dbe79edc4a02u, 0x3ef9ec13c944551cu,
      0x0795b84fee16d0b2u, 0x3a867cc46bb135bfu, 0x2bbdaa009c7761bcu, 0x2b7c56213295498au,
      0x48986a09af6de116u, 0x04bb5812bda011ebu}},  // cos(16/64)
    {0,
     {0xf7058fde0788dfc8u, 0x05b8fe88789e4f42u, 0x53e3c50afe8b22f4u, 0x1159620ab5940ff7u,
      0xdf9557c0d1fc5947u, 0x6854cdc5fec017beu, 0x12213b2bed046287u, 0xc4cd7bef88ed4f73u,
      0x49a49a787c575fcau, 0x35e02255b7dffffeu}},  // cos(17/64)
    {0,
     {0xf5f10a7bb77d3dfau, 0x0c1da8b578427832u, 0x80d01ce3c0f82baeu, 0x3b9d623c168d2e7cu,
      0x29977994451a7da4u, 0x74d7a2294fadab99u, 0x25331b20b36a1f04u, 0xcb4f5054fa289398u,
      0x4947778f24a5e5a8u, 0x83cbe64f2f86f959u}},  // cos(18/64)
    {0,
     {0xf4cd261d3e6c15bbu, 0x369c8758630d2ac0u, 0x0b7ace2a51c0631bu, 0xfeb39ed158ba924cu,
      0xc91e259c1959a705u, 0x2d839243b2bf92e4u, 0x261a0da604c1dc43u, 0x983a341150f24f80u,
      0x28d301d5ba83a649u, 0x2c74ccd8cdcfd101u}},  // cos(19/64)
    {0,
     {0xf399f500c9e9fd37u, 0xae9957263dab8877u, 0x102beb569f101ee4u, 0x495350868e5847d1u,
      0x81d50d3cca275d90u, 0x10c39d7dbc24ee60u, 0xec828b072edf9702u, 0xf0b5b03ec51a72d2u,
      0x060f22779f1aecdfu, 0x50c7809f43ac00d6u}},  // cos(20/64)
    {0,
     {0xf2578a595224dd2eu, 0x6bfa2eb2f99cc674u, 0xf5ea6f479eae2eb5u, 0x80186897ae3f893du,
      0xf1113ca06b809bc3u, 0xaa3737c153368f0cu, 0xb66b85b3fde92a12u, 0x023115eb28f61c25u,
      0xfa1d481daa8132aeu, 0xf67f9a960877b077u}},  // cos(21/64)
    {0,
     {0xf105fa4d66b607a6u, 0x7d44e04272520443u, 0x5142ac8ad54dfb09u, 0x07a4f6b56b06d98eu,
      0xe60f19e557ae7419u, 0xc26749c2b2ca036du, 0x12a5296f29a4d642u, 0x1228f67f7f3b6732u,
      0x597aefd28f28a6c8u, 0x406a1b0b21e3fd1fu}},  // cos(22/64)
    {0,
     {0xefa559f5ec3aec3au, 0x4eb03319278a2d41u, 0xfcf9189462261125u, 0xfe6147b078f1daa0u,
      0xb06750a16546b41au, 0x313ecb778a1548e1u, 0xa6b2beb85f6d931cu, 0x15c489617881d72bu,
      0xee1ee3607e795d3cu, 0xfdf41bebd5834f12u}},  // cos(23/64)
    {0,
     {0xee35bf5ccac89052u, 0xcd91ddb734d3a47eu, 0x262e3b609db604e2u, 0x17053803be0091e7u,
      0x6daf28a89b7d0d8fu, 0x7c4dac0762c52030u, 0xe149686016a758bau, 0x6cc0feb667a74c0du,
      0x17ec23163a1d081cu, 0x82033cb0e7e7d263u}},  // cos(24/64)
    {0,
     {0xecb7417b8d4ee3feu, 0xc37aba4073aa48f1u, 0xf14666006fb431d9u, 0x671303c8100d1019u,
      0x0ec8179c41d34e24u, 0x39bee706ad991091u, 0x5a4d2a9f3ada407fu, 0x4b0878cd10be1f59u,
      0xa00d278db765ddebu, 0xa35a53229a52729fu}},  // cos(25/64)
    {0,
     {0xeb29f839f201fd13u, 0xb93796827916a78fu, 0x15c85230a4e8ea4bu, 0x21558265a14367e1u,
      0xabb4c30695a71665u, 0x05545e05c516131cu, 0x679525f5dcc1f95du, 0x0057d360b303e4b2u,
      0xa0d7d4d2ac5a5dcau, 0xebdb7aba748157a5u}},  // cos(26/64)
    {0,
     {0xe98dfc6c6be031e6u, 0x0dd3089cbdd18a75u, 0xb1f6b2c1e97f7922u, 0x5202f03dbea45b07u,
      0xa5ec4efc062a9063u, 0x971ab2a95aa2f9ffu, 0xd1d3ad1514014bf1u, 0x34b42acf6e58c504u,
      0x9c843fecbe627acdu, 0x83111e43e2eaac65u}},  // cos(27/64)
    {0,
     {0xe7e367d2956cfb16u, 0xb6aa11e5419cd005u, 0x7f5c132a6455bf06u, 0x4297e6a76fe2b72bu,
      0xb630d6d50ff8d974u, 0x387fc8acad884424u, 0xa6c9351e5e335ae9u, 0x7df537d29b0f9a6fu,
      0x8f1017dcf7449074u, 0x9e2f1b5c115bcc7au}},  // cos(28/64)
    {0,
     {0xe62a551594b970a7u, 0x70b15d41d4c0e483u, 0xe47aca550111df69u, 0x66f9e7ac3a94ae49u,
      0xe6a71eb031e79e82u, 0x64845fa733884212u, 0x3cac4bdf4fcdfd10u, 0x60e5b82d2a2b91c9u,
      0x5abbb6c315dafdd2u, 0x9d2d8e448fbc082eu}},  // cos(29/64)
    {0,
     {0xe462dfc670d421abu, 0x3d1a15901228f146u, 0xa0547011202bf5abu, 0x01f914431859aef5u,
      0x77966bc4fa4a2e1au, 0xc81f5b04416e19cau, 0x7553e76672b932d9u, 0x03e56c2e3a89e3c9u,
      0x1fe6f62c4f42e7aeu, 0x2854f7bcdfa1824cu}},  // cos(30/64)
    {0,
     {0xe28d245c58baef72u, 0x225e232abc003c43u, 0x66acd9eb4fc2808cu, 0x2ab7fe7676cf512au,
      0xc7f945ae5fbc4034u, 0xab66a430bee7db2cu, 0x90fbad4ecc755029u, 0x5aeaa91d5148c9cfu,
      0x29018f892252b9dcu, 0xa0cc797d17b1d388u}},  // cos(31/64)
    {0,
     {0xe0a94032dbea7cedu, 0xbddd9da2fafad985u, 0x56566b3a89f43eabu, 0xd72350af3e8b19e8u,
      0x01204d8fe2efe077u, 0xf80079908adf28edu, 0x005ab15efa33e62fu, 0x72a25e5bc53ccdbfu,
      0x8852aec3bd1729ffu, 0xb5bbbbd960fc2dc6u}},  // cos(32/64)
    {0,
     {0xdeb7518814a7a931u, 0xbbcc88c109cd41c5u, 0x0bf8bb48f20ae8c3u, 0x6628d1d3d57574f7u,
      0xdc58f27d91c59388u, 0xc43c16a973210cf3u, 0x6f981a19422a535au, 0x163105c1e4ccffa4u,
      0x705d38bf753100b4u, 0x959cdee6b4b0f29cu}},  // cos(33/64)
    {0,
     {0xdcb7777ac4207051u, 0x68f31e3eb780ce9cu, 0x939ecada62843b54u, 0x522f5407eb7f21e5u,
      0x56059fcd7341e221u, 0x0c1fec740d0e08c3u, 0x1b6b633a657b211fu, 0x893b43359be67be1u,
      0x56f656395670fb75u, 0xedd70bc85f981867u}},  // cos(34/64)
    {0,
     {0xdaa9d20860827063u, 0xfde51c09e855e993u, 0x2e1b17143e7244fdu, 0x267a899d41ae1f3bu,
      0xc6a0ec42e2721d84u, 0x2639d62a101a5565u, 0x76f3ef2f6e8f3076u, 0xb345bb37eb1489dcu,
      0x1e4379a58642dfb6u, 0xb14cdf5f65be5f36u}},  // cos(35/64)
    {0,
     {0xd88e820b1526311du, 0xd561efbc0c1a9a53u, 0x75eb26f65d246c57u, 0x44b13ca26a7e0fd4u,
      0x2556da843c87146cu, 0xd45fa91ad4862d5cu, 0x20f45700d911d9cbu, 0x98e8c78654ad6bcdu,
      0x901997011efcfd3du, 0xe3156f4c593a47f0u}},  // cos(36/64)
    {0,
     {0xd665a937b4ef2b1fu, 0x6d51bad6d988a441u, 0x9c1d7051faf31a9eu, 0xfa151d7631117efau,
      0xc03713f950ae774du, 0x63d83eb4cc7d9205u, 0xaf1b96faa52a179du, 0x6092a34d6cdf3c68u,
      0xb185010f800ea820u, 0xac0471d281ba8835u}},  // cos(37/64)
    {0,
     {0xd42f6a1b9f0168cdu, 0xf031c2f63c8d9304u, 0xd86f8d34cb1d5fccu, 0xb68ca0f2241427fcu,
      0x18d1fd5bbdfe1ac9u, 0x85c651f169ee9a34u, 0xd9708ec17a5ecf8eu, 0xd9a725f490efd895u,
      0xa3ebefd21b7960c5u, 0x1cd6a41ce00b117cu}},  // cos(38/64)
    {0,
     {0xd1ebe81a95ee752eu, 0x48a26bcd32d6e922u, 0xd7eb44b8ad2232f6u, 0x930795e84b563172u,
      0x69b9dd1dfa61cfd9u, 0x8ca2bf636db6f5f6u, 0x651671d43f192951u, 0x3c64c0bcedcbaeebu,
      0x30c2e25e18229ba8u, 0x8928674968d7a8b3u}},  // cos(39/64)
    {0,
     {0xcf9b476c897c25c5u, 0xbfe750dd3f308eafu, 0x7bcc1ed00179a256u, 0x870f4200445043dcu,
      0xdb1974b58789424cu, 0x676aac6bbab40852u, 0x78e48ebc3d3e077fu, 0xd1537178228bcc6fu,
      0x58df8d78de103ac8u, 0x76b26b1de2b9f96fu}},  // cos(40/64)
    {0,
     {0xcd3dad1b5328a2e4u, 0x59f993f4f5108819u, 0xfaccbc4eeba9604eu, 0x81c7adad51cc8a25u,
      0x61631a06826d0384u, 0x46df8a948c914e50u, 0x123a28f2f9613b48u, 0x55fe078a44462c5du,
      0xc8e586ee93cb7684u, 0xa5c301292f65f999u}},  // cos(41/64)
    {0,
     {0xcad33f00658fe5e8u, 0x204bbc0f3a66a0e6u, 0xa773f87987a780b2u, 0x43d7be83b3db1448u,
      0xca0e0e62787a6268u, 0x0acc4600b0493a9cu, 0xb25c3ad921d4b453u, 0xfb375501d1df7c8fu,
      0x155fef191c5b749cu, 0xc8fed5db68736294u}},  // cos(42/64)
    {0,
     {0xc85c23c26ed7b6f0u, 0x14ef546c47929682u, 0x122876bfbf157de0u, 0xaff3c4247d820c74u,
      0x6e32cd4174f5aa51u, 0x412b54db34643dd5u, 0x2ab491c77ec4adcdu, 0xf7deea62f268261du,
      0x31eb1687168dd0b1u, 0x8225c850b4b65659u}},  // cos(43/64)
    {0,
     {0xc5d882d2ee48030cu, 0x7c07d28e981e3480u, 0x4f82ed4cf93655d2u, 0x365389b716de6ad4u,
      0x4676a1cc5da0ddddu, 0xe989634129d5350au, 0x02336e0f8dbe2d11u, 0x122b6b60d1b06f8bu,
      0x2b7190a6499cf19du, 0x1ad326f1ad789019u}},  // cos(44/64)
    {0,
     {0xc348846bbd363133u, 0x8ffe2bfe9dd1381au, 0x35b4e9c0c51b4c13u, 0xfe376bad1bf5caacu,
      0xc4542be0aa953d08u, 0x24b3c22f896dbd42u, 0x155ae8daf210dd4bu, 0xaf0ddcf75d951b21u,
      0x9bd8233b7f48d52du, 0xdbddfc5a2d18c9ffu}},  // cos(45/64)
    {0,
     {0xc0ac518c8b6ae710u, 0xba37a3eeb90cb15au, 0xebcb8bed4356fb50u, 0x7a48a6e97de9aa6du,
      0x9660116b4361b8ccu, 0xfb6290b1e2f2afa8u, 0x9e2eb1dd27ed8b40u, 0x4148ab976db6a625u,
      0x55fc77f7dae799ccu, 0x85079f3c61521ba8u}},  // cos(46/64)
    {0,
     {0xbe0413f84f2a771cu, 0x614946a88cbf4da1u, 0xd75a5560243de8f2u, 0x283fefa0ea4a4846u,
      0x8a52d51d8b3002eeu, 0xbcf88c51aab2a1f9u, 0xe3981a8618b3a28fu, 0xacb3f9673d0097bbu,
      0x951ef5910ad1b571u, 0xc2316e0a4daaa012u}},  // cos(47/64)
    {0,
     {0xbb4ff632a908f73eu, 0xc151839cb9d993b4u, 0xe0bfb8f20e7e44e6u, 0xe4aee845e35575c3u,
      0x106dbe6fd069f9b5u, 0xcc891f2dd8e7df66u, 0x1fa13c555304c25du, 0x94980cc78c9582b2u,
      0x03bbc7be37c8d3adu, 0x420d95f075e04249u}},  // cos(48/64)
    {0,
     {0xb890237d3bb3c284u, 0xb614a0539016bfa1u, 0x053730bbdf940fa8u, 0x95e185f8e58884d3u,
      0xdda15e63371dd16eu, 0xb036479c81be199fu, 0x2276059c8fcdb467u, 0x6b05697486802969u,
      0x1e1764d81aa7e524u, 0xb194d27f740ad072u}},  // cos(49/64)
    {0,
     {0xb5c4c7d4f7dae915u, 0xac786ccf4b1a498du, 0x3e73b6e5e74fe751u, 0x9d9c53ee6d6b90e8u,
      0x81bddfc33e185eacu, 0x62ec3d354e622c2fu, 0x4da5f5b02c4ab755u, 0x73399f6c72c91199u,
      0xdbe3c930e7dc3024u, 0x4924444905f49514u}},  // cos(50/64)
    {0,
     {0xb2ee0fef5c65cf9au, 0x0f92e3320e22d00eu, 0xbb6d12a7cc64fac6u, 0x7ffdd9c43e3d39acu,
      0x26219e4bdf0b11fcu, 0x71a16a528c593ceeu, 0x499a754ece18e33au, 0x6a8f36b934ac0778u,
      0xbf50def37b70ac01u, 0x83796d74fd0cbc25u}},  // cos(51/64)
};

// atan(j/64) for j = 0 .. 64.
const Constant kArcTanTable[65] = {
    {0, {0}},  // atan(0/64)
    {-6,
     {0xfffaaadddb94d5bbu, 0xe78c564015f76048u, 0x20ef65c10deef460u, 0x695f80327561cba8u,
      0xda877a61634795dau, 0x34264d8a1ba6e92fu, 0x2af8059e5eb52521u, 0x686e3ed37e708622u,
      0x2cc66a4cfdedae1cu, 0xa7694b5db9d26a45u}},  // atan(1/64)
    {-5,
     {0xffeaaddd4bb12542u, 0x779d776dda8c6213u, 0x806d0294c0db8816u, 0x47017db44d610607u,
      0x65523eb12fcbf3a1u, 0xe505febef487c5a2u, 0x790d24f84ed5f882u, 0x6b192b8de6c52035u,
      0x3a2956b13aeb3f94u, 0xc51c5ebf6b967ab5u}},  // atan(2/64)
    {-4,
     {0xbfdc0c2186d14fcfu, 0x220e10d61df56ec7u, 0x1dddd64f807f208au, 0x773120217de7976au,
      0x5989626439bbf1eeu, 0xd0894b86717017d9u, 0xb14ed68d755b36e2u, 0x57b0e0e162c790b6u,
      0xffa74a793bb6a571u, 0xbda65fbcff9026e8u}},  // atan(3/64)
    {-4,
     {0xffaaddb967ef4e36u, 0xcb2792dc0e2e0d51u, 0x319c12cf59d4b2dcu, 0x387a9f803c4b8aedu,
      0x0249009473e9b7d4u, 0x93fe2926ac74803bu, 0x1404b3e625a4c0a4u, 0x2521de94ef2a858du,
      0x5c04e8a5bddaffe4u, 0xe8952caeccad58c2u}},  // atan(4/64)
    {-3,
     {0x9facf873e2aceb58u, 0x99c50bbf08e6cdf6u, 0x4f5987da5f9bc866u, 0xe35b0bea4c0c4410u,
      0x3c65848369e19da1u, 0xb578b61f70bf7814u, 0x76b5379e4beb6dfdu, 0x2d19ef2b7b3868f9u,
      0xc9a54f433e25d560u, 0xfc5376428c8d00e6u}},  // atan(5/64)
    {-3,
     {0xbf70c13017887460u, 0x93567e784cf83676u, 0x7e0a847982ae0dc3u, 0x2b33f02c619f005au,
      0x2a3a641524999236u, 0x3803635e7e277685u, 0x829b16e8a3e65687u, 0xb0e5a9074f7b1d2fu,
      0x2588466df55b69ccu, 0x1378db968beb67bbu}},  // atan(6/64)
    {-3,
     {0xdf1cf5f3783e1befu, 0x71e5340b30e5d9eeu, 0x90d7e50e91a213edu, 0x8d8705eb43327ba4u,
      0x8d9b788f08742f75u, 0xf9603974d4b8215eu, 0x72aaa0507bea4033u, 0xdab1c1984c99af91u,
      0xdb8d2e9ff4dcc6dbu, 0xfd70522208bdcb9bu}},  // atan(7/64)
    {-3,
     {0xfeadd4d5617b6e32u, 0xc897989f3e888ef7u, 0x8b3957d95d9ad922u, 0xec93577dfb6c1768u,
      0xd4d0080201d9c265u, 0x3ffa5d51e234d71du, 0x5d73c989f29afbfdu, 0x2a6cd88abf846f6du,
      0xdf73a28dfd41142du, 0x7d5842cbcb50ebaeu}},  // atan(8/64)
    {-2,
     {0x8f0fd7d821b93725u, 0xbd37592983a0af99u, 0xe2a15ac29fc00c8eu, 0x600b10702fa411a3u,
      0x61a0579e607d036bu, 0xda1d896333d561b9u, 0xf093df6da9c09c40u, 0xb09759c349883d36u,
      0xf125efd021a759f3u, 0x8a2943e814833f6du}},  // atan(9/64)
    {-2,
     {0x9eb77746331362c3u, 0x47619d250360fe85u, 0x7752f4f8badd28dcu, 0x4cbc0a4b428f016du,
      0xb583a8eef1aa93f3u, 0x7926d6c2a2b728feu, 0xed2029071bf6b1cau, 0x9348b9daf8b44ecdu,
      0x092bd4966e568941u, 0x1097c2be2b2b9e5au}},  // atan(10/64)
    {-2,
     {0xae4c08f1f6134efau, 0xb54d3fef0c2de994u, 0x2d3e6dd51b06b4ccu, 0x1f636533d27bd4c0u,
      0x94531c57ad9f2372u, 0x93f5b6930e7367c6u, 0xfe03776c04059e2cu, 0x3519876dc089f4d3u,
      0x62f364558b8093f9u, 0xd8fc5fda4c0639e0u}},  // atan(11/64)
    {-2,
     {0xbdcbda5e72d81134u, 0x7b0b4f881c9c7487u, 0x93ad00d6838a2b2au, 0xf05a6a4f1e7d72d1u,
      0x9710460e84c51d02u, 0x8b838df4fd700bcfu, 0x8d51810423577e00u, 0xaa06d16d53e314f7u,
      0x9539e796fd26dfeau, 0xee96eb318f334b09u}},  // atan(12/64)
    {-2,
     {0xcd35474b643130e7u, 0xb00f3da1a46eeb3au, 0xabf1264c1bc2761bu, 0xf05e5b6888933c28u,
      0xf9418069931406d2u, 0x13dbb7f86e0d5aeau, 0x96060bcec73488deu, 0xfd91bfe1774676d0u,
      0x22f991f239bfe84fu, 0xf87e95c90a55e6b5u}},  // atan(13/64)
    {-2,
     {0xdc86ba9493051022u, 0xf621a5c1cb552f02u, 0x8645128d3a4b1255u, 0x56206f197f8428ecu,
      0x431aaf404ddc0754u, 0xa9f58ad6eeb39760u, 0x6fde231e6f8d84d7u, 0x57cbc8b8b654fbecu,
      0x6d236ac7ed63ed4bu, 0xcde62005a4b5c176u}},  // atan(14/64)
    {-2,
     {0xebbeaef902b9b38cu, 0x91a2a68b2fbd78e7u, 0xb12cec2a032ff005u, 0xe6da19fa289db018u,
      0x79392f45583d8816u, 0xe30f9d7f5f29b2f3u, 0x129d48ae10ef1dfbu, 0xe5bbfbd67293173eu,
      0xdb055edec652bcacu, 0xd5c1c929e713ff07u}},  // atan(15/64)
    {-2,
     {0xfadbafc96406eb15u, 0x6dc79ef5f7a217e5u, 0xaa7fa90388b3836bu, 0x7a3a767c9449a765u,
      0x92b9251668e57653u, 0x05be8c5ba5831a3eu, 0x3c2bc227071e4f9au, 0x0f41c3ab03998379u,
      0x9e8ab743e3f29a57u, 0xf689c8c55d5bdc90u}},  // atan(16/64)
    {-1,
     {0x84ee2cbec31b12c5u, 0xc8e721970cabd3a2u, 0xae250aa0b6fd05b0u, 0xe848619404b30450u,
      0x5c168a6653fb9ebdu, 0x71cd6c84466cad58u, 0x7ddc8ae607fa3d85u, 0xf4180041f65e65c7u,
      0xba12ccbb94e78f56u, 0x7cca2eb44f5ddb89u}},  // atan(17/64)
    {-1,
     {0x8c5fad185f8bc130u, 0xca4748b1bf88298du, 0x0fd2e29bc1a4fbcfu, 0xca4ebbad508a04e8u,
      0x515edb2b719044dbu, 0xdbe6635b5c518680u, 0xad758623cece69e9u, 0x3f98015077541004u,
      0x58ce02ed94cb3219u, 0x9916428ce683f669u}},  // atan(18/64)
    {-1,
     {0x93c1b902bf7a2df1u, 0x064592406fe1447au, 0x447c219f20d6322cu, 0x7af1667473086f3eu,
      0xeeaa1fe7a9c55ed8u, 0xa222ee93299cce5eu, 0x7351b58625ee1e0au, 0x9910e049e5ba75e3u,
      0xcca64a6f353da714u, 0x31293601b5a0b1e9u}},  // atan(19/64)
    {-1,
     {0x9b13b9b83f5e5e69u, 0xc5abb498d27af328u, 0x08a48f850b2f55ffu, 0xf5a5900c1304c7aeu,
      0xd338d324a9ddf7e6u, 0x44067ef468c87459u, 0x04ce89259d4d52dbu, 0xbb1c058d2f693900u,
      0x530cd0696732ba93u, 0x522be5c240c2447bu}},  // atan(20/64)
    {-1,
     {0xa25521b615784d45u, 0x4378754988b8d9e3u, 0x4e8278a4345d860bu, 0xda441337ceb03b63u,
      0xdb3d83b44d9ef551u, 0x9e20445e9e76b7bcu, 0xd87cec6674920fcau, 0x8a5ee6e1451c1065u,
      0x7faceb15165ad367u, 0xf23b589a4be4158fu}},  // atan(21/64)
    {-1,
     {0xa9856cca8e6a4edau, 0x99b7f77bf7d9e8c1u, 0x212c39d31ef4d7d3u, 0xa25d29d4c9f1e2b6u,
      0xe0fba97ff2614377u, 0x243ba936bcc39291u, 0xb556f8f6c32ee524u, 0xbfe5c4121cdb3493u,
      0x5dbf29c81c798867u, 0x80a7fcb89b4ae98eu}},  // atan(22/64)
    {-1,
     {0xb0a420184e7f0cb1u, 0xb51d51dc200a0fc2u, 0xb4085cde97ad6d70u, 0x2fddf1ed0a00a4d1u,
      0xaf82060036f8bbdbu, 0x95cb0f363281dc1eu, 0xa3680386b1112afcu, 0x5958fdc01ee67e0du,
      0x9cf169f2b6782404u, 0xb51f6162cc2d5ed0u}},  // atan(23/64)
    {-1,
     {0xb7b0ca0f26f78473u, 0x8aa32122dcfe4483u, 0x3d843977ae5455ccu, 0x4733e5ca334908e0u,
      0x64cc582039fdc0d6u, 0xdccce4a800cf73d2u, 0x8616ee077afa1a60u, 0x487d5aad34939d5du,
      0xbe774cd6c1c5e701u, 0xdfbc2b6487386d59u}},  // atan(24/64)
    {-1,
     {0xbeab025b1d9fbad3u, 0x910b856493411026u, 0x25c13c1d5e5df73fu, 0x963f7de43ce9d8b2u,
      0x40a53b5579a414c8u, 0x8facbbf9128f1997u, 0x7464c22e69fa5992u, 0xe298e9a48eb70d97u,
      0xee02c95f77013ca1u, 0xae32b0c8076697d2u}},  // atan(25/64)
    {-1,
     {0xc59269ca50d92b6du, 0xa1746e91f50a28ddu, 0xc4b7c9e50d3aa1f6u, 0x827bb94bb093487du,
      0xc7043ba87431ec65u, 0x4691de993e24b63bu, 0x7c403be536b8c7cbu, 0xd73c429967d41cd9u,
      0x97cf3215c43d6290u, 0x3e7b6666d94c3a90u}},  // atan(26/64)
    {-1,
     {0xcc66aa2a6b58c33cu, 0xd9311fa14ed9b7c3u, 0x927a005488219614u, 0x1323666edbd45490u,
      0x2066c4fa234b4ce5u, 0x5ce0e83b7b53d067u, 0x0c156f27f2827d3au, 0x5aa0763b4f4fda01u,
      0x5ae92fc69b5faf3fu, 0x4648aa6cb2f4505bu}},  // atan(27/64)
    {-1,
     {0xd327761e611fe5b6u, 0x427c95e9001e7136u, 0x6e0040dd2161a73cu, 0x26677f8f13dd7e28u,
      0x2857e840bc4483b4u, 0xf7968592537f6c5cu, 0x372498dbbacd5cc9u, 0xc22a0665adf405bau,
      0x2466a96d668048b2u, 0x05a23db349f890f1u}},  // atan(28/64)
    {-1,
     {0xd9d488ed32e3635cu, 0x30f6394a0806345du, 0x55481118bfb7044cu, 0xc8d2269f59436755u,
      0xe16830f1c2376a0du, 0xb119f61571031fcau, 0x2412b76b4924d9aeu, 0x84fd9a2fba39b351u,
      0xec8f99e101471841u, 0x64cee340124003e0u}},  // atan(29/64)
    {-1,
     {0xe06da64a764f7c67u, 0xc631ed96798cb803u, 0xb614bf2f5f3eb823u, 0x950b3ebc58654b7au,
      0xad5715a4349a8930u, 0x9f6269130aca39fau, 0xd728e28ca893bdacu, 0xa32ce7ce93db8292u,
      0x0f97d67aa2a003ecu, 0x96c242b3ee29a4edu}},  // atan(30/64)
    {-1,
     {0xe6f29a19609a84bau, 0x60b77ce1ca6dc2c8u, 0x64b24e873cf283b4u, 0x0b03c10341eb3b29u,
      0xd6ae7b75c116f87au, 0x67a19d0ea5871e17u, 0x507dd7f52416b879u, 0x22e87b4999d75438u,
      0xcf58f3907c984943u, 0x6a26a941ab05ee24u}},  // atan(31/64)
    {-1,
     {0xed63382b0dda7b45u, 0x6fe445ecbc3a8d03u, 0x6e141587261cdf00u, 0xe2cf16e6e9624709u,
      0xfa9c5917892b516cu, 0x87c812f8c6a46182u, 0xcee1e80efd3c0013u, 0xd6d85e3686228dbdu,
      0x7913475341b29b65u, 0x6ebfea02086ccb07u}},  // atan(32/64)
    {-1,
     {0xf3bf5bf8bad1a21cu, 0xa7b837e686adf3fau, 0x2f20a0b8805d8e47u, 0xd946887a4fd133ffu,
      0xf0f41a019ea7a813u, 0x3a0d017926e26a2au, 0x09d9a1d197c61bb8u, 0xd74af4b87cdaa99fu,
      0x4acef967918dc8cau, 0xe953de51ecbb7cf3u}},  // atan(33/64)
    {-1,
     {0xfa06e85aa0a0be5cu, 0x66d23c7d5dc8ecc2u, 0x100c92df8b8b5583u, 0x632010fa1208266au,
      0xcd9cd7c29184d886u, 0x25becbd986bc101du, 0x907525b1556078fau, 0x42b7021f4db93202u,
      0xb27a9cc79f309146u, 0xd54e7ecfecb35d0eu}},  // atan(34/64)
    {0,
     {0x801ce39e0d205c99u, 0xa6d6c6c54d938596u, 0x692486326fe2e1ccu, 0x02f253ef9620b8c8u,
      0x434e6df2a7a15c3bu, 0x764e5cb1c455de90u, 0xc30512490257e174u, 0x1a64cb224efbf7a2u,
      0x6dc55550ee5bf172u, 0xf332cc0028c383b2u}},  // atan(35/64)
    {0,
     {0x832bf4a6d9867e2au, 0x4b6a09cb61a515c0u, 0xf1155cd8774ddfbcu, 0x55c6bdcf1e5b65d0u,
      0x43d7d60cd4f13f4eu, 0x82c3bd5bd4bddc24u, 0x8e2871f553ff817du, 0x6ff1ea97f42af382u,
      0xbe85a904735d76bcu, 0xb2ad63c76671d2e2u}},  // atan(36/64)
    {0,
     {0x8630a2dada1ed065u, 0xd3e84ed5013ca37du, 0x92a950da94553290u, 0xae8bed899cf54cc7u,
      0x45f546519bd67954u, 0xc112f51cb87b136bu, 0xf6a5b3b9ebac1443u, 0x0993b796b9515c90u,
      0x5166ce78c3a916c8u, 0x5b7f3c05969246a5u}},  // atan(37/64)
    {0,
     {0x892aecdfde9547b5u, 0x094478fc472b4afbu, 0x8fbe7b9fb9ddf67fu, 0x28c0a22e65ff600eu,
      0x31205dd0e396f760u, 0xa2d08b4adfa2ae57u, 0xf42337e8b2b51bddu, 0x998d73c4edb50f83u,
      0x84d32e15914c7211u, 0x22bbff9c3c03f196u}},  // atan(38/64)
    {0,
     {0x8c1ad445f3e09b8cu, 0x439d801860205920u, 0xf8e244490311ce06u, 0xca922e3e40364e6fu,
      0xb8340b68a4a934c2u, 0x2a2e149b88ad45d8u, 0xc7dd9b3f5ff1e675u, 0xc4e88cbc23f2825fu,
      0x2c26035081e0701du, 0x81a8b05af01574b3u}},  // atan(39/64)
    {0,
     {0x8f005d5ef7f59f9bu, 0x5c835e1665c43747u, 0x918a67e0652b375cu, 0xf53da46d13389eb2u,
      0x3669dcd3918d712bu, 0x66cd7dd3073d6a58u, 0x29c4ed1d7e523accu, 0x358f6440a4333141u,
      0xb537a12970b8e8b1u, 0x4c84abda2b7c78e3u}},  // atan(40/64)
    {0,
     {0x91db8f1664f350e2u, 0x10e4f9c1126e021fu, 0xd995e8d1fc353437u, 0x6758f20e06efbe97u,
      0x684ccd8dee48c390u, 0x3ce543133eb0fb42u, 0x3994dadf2266c690u, 0x9f6e7953eda72c13u,
      0x4a9be58edebfde7bu, 0x66876fc24ffe93e5u}},  // atan(41/64)
    {0,
     {0x94ac72c9847186f6u, 0x18c4f393f78a32f8u, 0xf38ae0f47a945edau, 0x2c6b9f788031c786u,
      0x366dbce1b97e806eu, 0x892aebb82342e027u, 0x307f92239fc8cdd2u, 0x3ea57fe00f2476cdu,
      0x95ac8cc781e2c773u, 0xe7d3d2702bdfe01cu}},  // atan(42/64)
    {0,
     {0x97731420365e538bu, 0xabd3fe19f1aeb6b2u, 0x9798db274070578eu, 0x1faf20aa874c64d4u,
      0x23b240c5b871bf60u, 0x048b1a46cc921214u, 0x8173f3b2b6e2a678u, 0x15f83a6aac3ea703u,
      0x9392da60e06c6751u, 0xf4321ba8caa0d39bu}},  // atan(43/64)
    {0,
     {0x9a2f80e671bdda20u, 0x4226f8e2204ff3bcu, 0xdae46f0617489d5cu, 0x77874d1e753afee4u,
      0x4ccdbfe6b74ad88fu, 0x11620ae2966bda9cu, 0x098e55dd9c44fa81u, 0xe9e70d291408e1acu,
      0xfa404335efd79475u, 0xf5fcf6963f57e262u}},  // atan(44/64)
    {0,
     {0x9ce1c8e6a0b8cdb9u, 0xf799c4e8174cf11cu, 0x5a2ac6a3b26e793eu, 0xf1e5725d60d2cff2u,
      0xc5acdb526cacdafau, 0x34d63cadd72640eau, 0xf026319fa36cef1eu, 0xa95e1a5a252cd617u,
      0x9691c430abdeb21bu, 0xc0abe6d8a01c1014u}},  // atan(45/64)
    {0,
     {0x9f89fdc4f4b7a1ecu, 0xf8b492644f0701dfu, 0x9d743d1bc801acaau, 0x00a35bc21c6f4dfbu,
      0xdb76883077858f46u, 0x2837a0dd67674a8bu, 0x4a8dcdfbed899dbdu, 0x149416e92c6123c8u,
      0xe34916fc8f8c0c5fu, 0x520959d17254f5f5u}},  // atan(46/64)
    {0,
     {0xa22832dbcadaae08u, 0x92fe9c08637af0e5u, 0xd084146d4fd55be4u, 0x15a11f3b5022d783u,
      0x345185e92cfe1d33u, 0xf1bc281ee6e91509u, 0x96b02c2a0513d49bu, 0x7a2fec8c98e4616eu,
      0x599f1244bc34588fu, 0xd23d63b6c7b413e8u}},  // atan(47/64)
    {0,
     {0xa4bc7d1934f70924u, 0x19a87f2a457dac9eu, 0xe3f08689eeb2b9e7u, 0x214866658cc4ef3au,
      0xa7f7b7db933cb84fu, 0x5762206ed3d024b3u, 0x91742ccce782285au, 0xc8ea0ca45480f6ceu,
      0x4ff82399830a6228u, 0x79d89bd144030fceu}},  // atan(48/64)
    {0,
     {0xa746f2ddb7602294u, 0x67b7d66f2d74e019u, 0x21b81774d87a36a4u, 0xeb3fe5fa494a1322u,
      0x39c4080f6ddbb825u, 0x09f6434092cf61f4u, 0xf385b0baa8eee072u, 0x45f459439c26849bu,
      0x34982357f321215bu, 0xac35c446dd572b45u}},  // atan(49/64)
    {0,
     {0xa9c7abdc4830f5c8u, 0x916a84b5be7933f5u, 0xf9971655e427bf1cu, 0x094f003a7dbf5c4du,
      0x45931d7436a1ca19u, 0xff7ad99b0562adecu, 0x72eb259ff8431edeu, 0x85c67da606151b1bu,
      0x430557313e230bf1u, 0x49d000d61179cbb8u}},  // atan(50/64)
    {0,
     {0xac3ec0fb997dd6a1u, 0xa36273a56afa8ef4u, 0x183db5406c42068cu, 0xb854b5cfa7edf055u,
      0x3cc6eb351ca234ffu, 0x9b9aabd16f325ae3u, 0x4a195dafc3bde77fu, 0xd3fdb776fd8a3574u,
      0x19e4456f131d815au, 0xf608214347a30550u}},  // atan(51/64)
    {0,
     {0xaeac4c38b4d8c080u, 0x14725e2f3e52070au, 0x03742b4643effe26u, 0x04407947c44fdd30u,
      0x95ee0fd1eef1f3d7u, 0xc6586fe1dd439af3u, 0x3fd6f7853b746c2du, 0x5307ed4bc53c2cdfu,
      0x1170998248b5f4cfu, 0x711d77d0b115d3e3u}},  // atan(52/64)
    {0,
     {0xb110688aebdc6f6au, 0x43d65788b9f6a7b5u, 0x09e2828d4df9e1c7u, 0x5d3ed56bcce6db2bu,
      0x205110bd042594fcu, 0x790bb09abdfca441u, 0x314716be119ac76fu, 0x3a0ebf2d21fb6e4bu,
      0x7b388a763fcc2b17u, 0x78b414139797869du}},  // atan(53/64)
    {0,
     {0xb36b31c91f043691u, 0x590141744462f939u, 0xe469ff280783f6feu, 0x751e5dec409dcd1eu,
      0x43ac8c5fef498a57u, 0x70c045a9fca71d8cu, 0x0cfdc69c9e977afbu, 0x4785f476d039ae93u,
      0x4d9b0fdea57f54e5u, 0xda352cbafeed62ccu}},  // atan(54/64)
    {0,
     {0xb5bcc49059ecc4afu, 0xf8f3cee75e3907d5u, 0x75216f47b3891e07u, 0x8cddaac18cea9535u,
      0xe58350f36fa8d575u, 0xba2ca0efeeee6cf7u, 0xee8b0c5c1792d5cau, 0xae8d553026ed1cadu,
      0x8d37e87245e4db15u, 0x3b48eed5f0834f35u}},  // atan(55/64)
    {0,
     {0xb8053e2bc2319e73u, 0xcb2da55210a4443du, 0x3d7aecc114c79a80u, 0xa012155f64cae530u,
      0x4655f065cec98182u, 0x49c49ec72668272cu, 0xe8c53e214380781cu, 0x38257e41945e8cf3u,
      0xb4ed0b1b38a6203du, 0x146cd2b24e757ad2u}},  // atan(56/64)
    {0,
     {0xba44bc7dd470782fu, 0x654c2cb10942e386u, 0x23228454d454a343u, 0x0672fcfd51eece27u,
      0x41a41f8d0d634fecu, 0xed6648f637c5c425u, 0xcbe25d8962ea50d2u, 0xc24f5187ee5469aau,
      0x582feb7fcc6ebacbu, 0x2480aac78490428du}},  // atan(57/64)
    {0,
     {0xbc7b5deae98af280u, 0xd4113006e80fb290u, 0x13fab81f5ba4ab8au, 0x231796bb5514a995u,
      0x010c85fc569845f3u, 0xd4140c7bd050067cu, 0x920ba34f5d58da8au, 0x994e9987c4c3c40du,
      0x483c31611c7b8becu, 0x92583a04943f8efdu}},  // atan(58/64)
    {0,
     {0xbea94144fd049aacu, 0x1043c5e755282e7du, 0x01438341f13d5c3au, 0x74fdaef1655bf345u,
      0x4130f65d014699b1u, 0x94f33cd5edc0ee63u, 0x14b1de7316036500u, 0xc26f2caaeb3af07cu,
      0x1858de429bb4dc9cu, 0x952697627fa8ffa4u}},  // atan(59/64)
    {0,
     {0xc0ce85b8ac526640u, 0x89dd62c46e92fa24u, 0xd58ee867aef436f6u, 0x37081467a10b2d25u,
      0x44ffa53c51a62f57u, 0xa34ac5cf485bc5c2u, 0x3ad03636ac95ccb6u, 0xdfe86b83990563e3u,
      0xb3824d04d98c6dc4u, 0xff22073ba3ea8816u}},  // atan(60/64)
    {0,
     {0xc2eb4abb661628b5u, 0xb373fe45c61bb9fau, 0xe970ec0e0e4baa66u, 0xa4a42effa9724511u,
      0xca811d6a00e8f7efu, 0x16f0247649d272f4u, 0x41f3a7c6e8cb14e3u, 0x5c9307919f6c1e9au,
      0x50c13f7c7a7c4fa4u, 0xd0b22ac72f390147u}},  // atan(61/64)
    {0,
     {0xc4ffaffabf8fbd54u, 0x8cb43d10bc9e0221u, 0x4da621b60039834eu, 0xfe669d994f97d1fau,
      0xb0fd569445c51352u, 0xa068eb0cf8463c22u, 0x24ed1b160006bc9au, 0x098b6ca9d28d2f5au,
      0xa7f990745162ea6au, 0x974f5c21c29c132au}},  // atan(62/64)
    {0,
     {0xc70bd54ce602ee13u, 0xe7d54fbd09f2be38u, 0x0e9c986eaf9b702au, 0xadfde92948417fdau,
      0xbd069fabb5848c7eu, 0xbb9c9bcfde8162acu, 0x724d1c664175eb9du, 0xf6c32fc77cd74955u,
      0x5d643c7cd0cb89aeu, 0x779b883e37cb4dd7u}},  // atan(63/64)
    {0,
     {0xc90fdaa22168c234u, 0xc4c6628b80dc1cd1u, 0x29024e088a67cc74u, 0x020bbea63b139b22u,
      0x514a08798e3404ddu, 0xef9519b3cd3a431bu, 0x302b0a6df25f1437u, 0x4fe1356d6d51c245u,
      0xe485b576625e7ec6u, 0xf44c42e9a637ed6bu}},  // atan(64/64)
};

// ln(1 + j/64) for j = -16 .. 32, in magnitude (negative for j < 0).
const Constant kLnTable[kLnTableEntries] = {
    {-1,
     {0x934b1089a6dc93c1u, 0xdf5bb3b60554e151u, 0x87a486e65aa1bcd5u, 0xad047f998c197d96u,
      0x49b2d2dd9e2181c0u, 0xb5715d8724b34e98u, 0xf0028ec8c7910bccu, 0xfeed3ac2255d53cbu,
      0xecb9fe944c4201c9u, 0xdb708b20cccdf764u}},  // ln(1+-16/64)
    {-1,
     {0x88bc74113f23def1u, 0x9c5a0fe396f40f1du, 0xda8fec3c24b78a37u, 0xbf07ed54c028b125u,
      0xe51f93fb0a4b5a21u, 0xbc723671b13769ffu, 0xbdc05fa390b0a5d3u, 0x5fc469dfa209aa9au,
      0xc41a92f36853b6d9u, 0x3b001e3635d86d71u}},  // ln(1+-15/64)
    {-2,
     {0xfcc8e3659d9bcbecu, 0xca0cdf301431b60eu, 0xc89db8f93cf4cb2au, 0xa0aabdc308adae7au,
      0x924c9095d0c4d50fu, 0xce3b9b76a77948d4u, 0x64d68ad900a74814u, 0xdb9b67fd8aed4943u,
      0xd2df061a6e9f51c0u, 0x22f7016b4e8fee5eu}},  // ln(1+-14/64)
    {-2,
     {0xe881bf932af3dac0u, 0xc524848e3443e03fu, 0xc22bd8fede6ee351u, 0x93f48308bc589a07u,
      0x0d9a3c0bc22ac367u, 0x28c62fa8327b2a07u, 0x7841ed19f07d011fu, 0x8ecd175e6b1fb73eu,
      0x357c17b31ba93ae0u, 0x330bb5310a887566u}},  // ln(1+-13/64)
    {-2,
     {0xd49f69e456cf1b79u, 0x5f53bd2e406e66e7u, 0x7188af8f4f45b9eeu, 0x7ec0d7bfb6b65f0cu,
      0x9ce3d1b41d3dba7au, 0xe3061d0103b9ca84u, 0xbe1dd45a14e124f2u, 0x40bd3d06e18e46a8u,
      0x3e6437bc855622c0u, 0x5016aa27470853bcu}},  // ln(1+-12/64)
    {-2,
     {0xc11e0b2a8d1e0ddbu, 0x9a631e830fd30903u, 0xd59edb68f6b3f63bu, 0x9ede162ed215bb6bu,
      0x70484760df9aa461u, 0xcb9924b0fa12014au, 0xcaedfdfb626a66d6u, 0x4d444f22a7153a76u,
      0xaefa465f9e8fec1cu, 0x79c0dbbd81375f4fu}},  // ln(1+-11/64)
    {-2,
     {0xadfa035aa1ed8fdcu, 0x149767e410316d2cu, 0x2a0e1ccc5567944bu, 0xe5e6a02b19ed08d6u,
      0x1b4f18affd1a5822u, 0xea52e53db04b6b51u, 0xeb549fdda885c1bdu, 0x5c3273e89a891632u,
      0x9200cf21406067a6u, 0xb973da8006e2ea61u}},  // ln(1+-10/64)
    {-2,
     {0x9b2fe580ac80b17du, 0x411a5b944aca8708u, 0x1b00cfc9569aecfdu, 0x8cb4b825f5dcd932u,
      0x5c4efed0d59845c1u, 0xcfff19b81db2f1cbu, 0xb936738235e8e614u, 0xb657b8faaac5238cu,
      0x8f39bcdfffa62c62u, 0xb4f3c2883c1fc7b4u}},  // ln(1+-9/64)
    {-2,
     {0x88bc74113f23def1u, 0x9c5a0fe396f40f1du, 0xda8fec3c24b78a37u, 0xbf07ed54c028b125u,
      0xe51f93fb0a4b5a21u, 0xbc723671b13769ffu, 0xbdc05fa390b0a5d3u, 0x5fc469dfa209aa9au,
      0xc41a92f36853b6d9u, 0x3b001e3635d86d71u}},  // ln(1+-8/64)
    {-3,
     {0xed393b1c22351280u, 0x3f4e2e660317d55fu, 0x73ae80e97ae7c1c8u, 0xaeaa07af6724ad69u,
      0xb8f35b8e66ed7736u, 0x17230feee8c405e9u, 0x6294865559f09386u, 0x8ff2a3c8ba891185u,
      0x119841b006a162fdu, 0xd596e394faa90896u}},  // ln(1+-7/64)
    {-3,
     {0xc99af2eaca4c4570u, 0xeaf51f66692844b9u, 0xac197f978bf7dce2u, 0x4e5875f941e82f30u,
      0x9fdf1344351567eeu, 0x6fad254fc430c55du, 0x3ec1583f9467d24au, 0x6193a49ff3270b1eu,
      0x63976870445f83a4u, 0x9824643ffb67a400u}},  // ln(1+-6/64)
    {-3,
     {0xa6988ae903f562edu, 0x3e858f08597b3a69u, 0x4edbc9fb92bc1e6au, 0x412b78b351d0bb49u,
      0x5d0838adc35e15e5u, 0x68b24808699bbc55u, 0xf9aeb02afd160f9du, 0x2611435e435daea9u,
      0xc545b4c12fa12c97u, 0x3e64d635139547c5u}},  // ln(1+-5/64)
    {-3,
     {0x842cc5acf1d03445u, 0x1fecdfa819b96097u, 0xe362c7f8dd18e5cbu, 0x2c885ebb0a67bc24u,
      0x1a36038a919c29b1u, 0x4dabc5a60e5e16f4u, 0x70260d251a0af238u, 0x39f36661dabbb7deu,
      0x8b6bd813167bb5d3u, 0x2589c5a9bbd6e9f6u}},  // ln(1+-4/64)
    {-4,
     {0xc4a550a4fd9a19a8u, 0xbe97660a23cc540du, 0x181b14dc350cee92u, 0xe1b70ef06bf3825cu,
      0x3fb43ea929658902u, 0x36a666d069dffcd1u, 0x4f202b118b44f9ccu, 0xab75c05dacd04142u,
      0x5fce4fe77d3f3443u, 0x6f52435e6e344014u}},  // ln(1+-3/64)
    {-4,
     {0x820aec4f3a222380u, 0xb9e3aea6c444ef07u, 0x06133bc265f030eeu, 0x684612861d60ed81u,
      0xda4e7402fb38ff55u, 0x27722995e0efbbb3u, 0x14ea309eac0c2a49u, 0xcd8df554f8a59655u,
      0xd3b7ad2cf6ada3e1u, 0x8512efb9a243b2fcu}},  // ln(1+-2/64)
    {-5,
     {0x8102b2c49ac23a4fu, 0x91d082dce3ddcd37u, 0xaaa7d9de26dd26c2u, 0x572c72660f15f67bu,
      0x6848377e59157619u, 0xdf130508c0e1c0feu, 0x487f0f7d50a27fb5u, 0xf0e3421f8ec0c9abu,
      0xe53b27608180d761u, 0xec9713a518fb484cu}},  // ln(1+-1/64)
    {0, {0}},                                      // ln(1+0/64)
    {-6,
     {0xfe054587e01f1e7cu, 0xf6d3a69bd5eab6fau, 0xc0efa40f7714cd74u, 0x503f815dc48be0deu,
      0x966d241d637342deu, 0x106bb3a3e7dc732eu, 0x9d442a4ed3b798bau, 0x023854c7bce85005u,
      0x559d96287f005e9du, 0x405894574a826115u}},  // ln(1+1/64)
    {-5,
     {0xfc14d873c1980267u, 0xc7e09e3de453f5d5u, 0xdf5c299bbe6b5a3bu, 0xed8eb1fc6ce7b9b1u,
      0x47147ffd92f3d3aau, 0xbb34f75c14ba5c73u, 0x9c688621edc74720u, 0x424fde8f96524e3fu,
      0xef7ae9871dda539eu, 0xd9f2e071a4258d78u}},  // ln(1+2/64)
    {-4,
     {0xbba2c7b196e7e231u, 0xa7950f7252c163c9u, 0xbf701b2a89d8cb07u, 0xd674deba3a2b779eu,
      0x9b91ebf9f71bf4efu, 0x5c2a87697a6304c4u, 0x57ce7cdafeeec68cu, 0x6e2905e5d61ffe82u,
      0x0141b96b5225e729u, 0x24832add29267e82u}},  // ln(1+3/64)
    {-4,
     {0xf85186008b15330bu, 0xe64b8b775997898du, 0x3474d3375b525967u, 0x1851f0a96f698496u,
      0x172da6bde8610069u, 0x08722d985badcca9u, 0x9f0cc1de7a9459e9u, 0xbc3578977e6bc166u,
      0x8fdf95d5f36b22ceu, 0x0f5584423c4de58cu}},  // ln(1+4/64)
    {-3,
     {0x9a0ebcb0de8e8494u, 0xcc1bb082689ba810u, 0xd07652dbc233ca87u, 0x3081c402e9bd81b9u,
      0x5c1e2293ddace253u, 0x4f166dc05dd7d8e3u, 0x4209c499a14e8c14u, 0xff646674f4335d14u,
      0xf7ae74ae4a21f0aeu, 0xa28be62202908d49u}},  // ln(1+5/64)
    {-3,
     {0xb78694572b5a5cdfu, 0x24cdcf68cdb20672u, 0x860f7b2843fef91cu, 0x0979c501a5acd7e9u,
      0x42561ff5d253290eu, 0x0f35439322004f6fu, 0xd4636eb6e2d7f155u, 0x0238b0e776a6421bu,
      0x9f46fc5749e4e3a1u, 0xd2382a6d0bb018b8u}},  // ln(1+6/64)
    {-3,
     {0xd49369d256ab1b28u, 0x5e9154e1d5263cd4u, 0xfb3f11769cc680efu, 0x5588fd21488d3117u,
      0x79f99653c0c7b5afu, 0xb93798dd5a97f9dbu, 0xba453cad015ca39au, 0x4323418a13dc0e67u,
      0x32c9472929cf91b5u, 0x521f84b5baeb48f4u}},  // ln(1+7/64)
    {-3,
     {0xf1383b7157972f4fu, 0x543fff0ff4f0aaedu, 0xca75e200bfb7cabeu, 0xe844be0ffc8be4acu,
      0xf02d1a167e5156bdu, 0x011faba1323663bfu, 0xe960fb67cd38abb9u, 0x43500337606322cau,
      0x8ee65c0eb04737d9u, 0xfada7783257208d0u}},  // ln(1+8/64)
    {-2,
     {0x86bbf3e68472cb34u, 0xbb8bd20615747121u, 0x32d3f6340e183be2u, 0x031c5a1a305ffce8u,
      0x5c4e735b63122e7fu, 0x50928a18a25a632cu, 0x10e9a6072eccd7acu, 0x0fb90d6920a06107u,
      0x0caf328b08d4e898u, 0xcf892e467b775f2fu}},  // ln(1+9/64)
    {-2,
     {0x94aa97c0ffa91a60u, 0x2ee3880fb7d34427u, 0xef241c3df8a7eeb4u, 0xd80fc89b79434d06u,
      0xf7bcb933205e1bffu, 0x8e66a3d8db34c095u, 0xb5c1bb11e8ec993du, 0x1ee7c4a710c0a4b5u,
      0x362bc3583558812au, 0xcc496e88dd47a61bu}},  // ln(1+10/64)
    {-2,
     {0xa2695b665be8f33eu, 0x9eca87c3f0f0620bu, 0x2be645d3d82a93e0u, 0x2d80a0780dcb3f08u,
      0x792fa230aaa6d9d0u, 0x1d36f5683b08863du, 0x6fdf106c75172561u, 0xc3e70f226ffeefb9u,
      0x4e08251582084dc0u, 0x91575097ddc504d3u}},  // ln(1+11/64)
    {-2,
     {0xaff983853c9e9e43u, 0x9f105039091dd7f3u, 0x5571cd57f7cf98c7u, 0x02b3fb5b64a0a477u,
      0xb6ebf7f408cc47e6u, 0x5f513316d5049a3du, 0x2ebada66e229cdd6u, 0xb5e1239fed761ed5u,
      0x50a7dc5095335214u, 0xcc15a4771c476a7eu}},  // ln(1+12/64)
    {-2,
     {0xbd5c481086c848dfu, 0x1b596b503040323fu, 0xf0a4a6c408595abbu, 0x18b2e81de5a7413cu,
      0xd728a1bfe45623d5u, 0x05d723881ac67ec0u, 0x95d1ceb23c2a5aaau, 0xa66007769b7b46c5u,
      0x1348c76613eb972eu, 0x571f541998483306u}},  // ln(1+13/64)
    {-2,
     {0xca92d4e7a2b5a3b2u, 0x0983a9c5c4b3b132u, 0x82fb4f3dc5d9a51cu, 0x4f6a867b5fc28e76u,
      0x6e9861125e2df465u, 0x086c73dddec8048du, 0x1697c6eb60dd4884u, 0x5ec53a19195df254u,
      0xe282f3736b517cc0u, 0x6437a7dbe54c9f74u}},  // ln(1+14/64)
    {-2,
     {0xd79e4a7405ff96c6u, 0x7300c9be67ae5d9du, 0xa6e2e69754328529u, 0xd88bac980dafc38fu,
      0x14b6eb82b7082602u, 0xe542790604934142u, 0xd4c8ac0db2556578u, 0xedaae685f4753ffau,
      0x7366f6ab13e5f7f3u, 0x3f6fdf45612fe0f1u}},  // ln(1+15/64)
    {-2,
     {0xe47fbe3cd4d10d61u, 0x2ec0f797fdcd1257u, 0x1d97a9d046b706c5u, 0xc3c4cfd592ff1d1au,
      0x864aa3f5f374eea8u, 0xc40cd83b423791b7u, 0xa7f216ff021c9e7du, 0xe0e0c2535d5ccba8u,
      0x93be111f0d4628aau, 0x241c336cbbb079ceu}},  // ln(1+16/64)
    {-2,
     {0xf1383b7157972f4fu, 0x543fff0ff4f0aaedu, 0xca75e200bfb7cabeu, 0xe844be0ffc8be4acu,
      0xf02d1a167e5156bdu, 0x011faba1323663bfu, 0xe960fb67cd38abb9u, 0x43500337606322cau,
      0x8ee65c0eb04737d9u, 0xfada7783257208d0u}},  // ln(1+17/64)
    {-2,
     {0xfdc8c36af1f1546au, 0xaa3361bca6965049u, 0x01611156c8b205ecu, 0x597dd355a45b76abu,
      0xa720f83d96278887u, 0x1c59c95424502657u, 0x16100bed0d691319u, 0x8e96714fac02b40eu,
      0x70b1095a61f5aad1u, 0x7bca2fbe965e9480u}},  // ln(1+18/64)
    {-1,
     {0x851927139c871afbu, 0x9fbd00c38061c51bu, 0xc06b5f7c12e5bc6du, 0xbbc743b8f46537f6u,
      0x2a994e1282cddeb9u, 0xa31de9a178b4aa95u, 0x8506913aba0656bau, 0xbfba9c236b2761cfu,
      0xabc520f6dd413eefu, 0x30f9c5da373a81fbu}},  // ln(1+19/64)
    {-1,
     {0x8b3ae55d5d30701cu, 0xe63eab883717047eu, 0x0cfa09487833ea69u, 0x8791b8732b281e2eu,
      0x932e4f65b8902a5fu, 0x17802d3698a53289u, 0x0b7a9dd0f286e3d1u, 0x9fdf06a02c714731u,
      0x2e664c1e4429f453u, 0xbca719e67b3e42dfu}},  // ln(1+20/64)
    {-1,
     {0x914a0fde7bcb2d12u, 0x1429ed3aea197a5du, 0x355a6f4f0ec5ce8fu, 0xc4eca5fff76cbf20u,
      0x060b06d2b6c69761u, 0x8314b1d0ac918271u, 0x07daa3bb5060da7cu, 0x27f7103c9e7bde01u,
      0x1bdafb4a451078aeu, 0xd3f8ca3ea561f998u}},  // ln(1+21/64)
    {-1,
     {0x974715d708e984e1u, 0x6648d42840d9e6f6u, 0xef5adf644de2a426u, 0x99e4ceaa62c88f1du,
      0xebf8c2dc419ab26cu, 0x7efaa61d1a522048u, 0xa33ec555fef2fc2au, 0xa791588747061f4au,
      0x926c326d958d7168u, 0x3f0b8de2fd7c03dcu}},  // ln(1+22/64)
    {-1,
     {0x9d3262ab4a2f4e39u, 0x79ae6ba06846fadeu, 0x8f3b9f80a791b84cu, 0xd37f919f3ac26af5u,
      0x5dc6549230707d74u, 0x59cdff1b8034b631u, 0x9aaa7792d5c54228u, 0xb75c526800ac59b6u,
      0xf78dbb7be73beed7u, 0x341e0ff197509098u}},  // ln(1+23/64)
    {-1,
     {0xa30c5e10e2f613e8u, 0x5bd9bd99e39a20aeu, 0xe59a498016887279u, 0x6bdd6ab952e7f931u,
      0x5e241add7750befbu, 0x6124acfce5fef460u, 0x29c9172ae66d803fu, 0x031238ab1ec278afu,
      0xebb1ad2cbe1fa703u, 0xc90fb927e710503cu}},  // ln(1+24/64)
    {-1,
     {0xa8d56c396fc1684eu, 0x49eb067d578c4753u, 0xd3cd5f2feb8257c4u, 0x3f34b8b5d6153114u,
      0xa60c4da9e51a9d6cu, 0xb3bae866a7afc9f6u, 0xf9e0ba358b78d39au, 0xccadd732d3151d27u,
      0x7e1a953f6ed06758u, 0xa4d714e6f1f828b9u}},  // ln(1+25/64)
    {-1,
     {0xae8dedfac04e5284u, 0x6c707b8ffc22b3e7u, 0x01694d6853497612u, 0x9bf3976ec8a287b8u,
      0x7f309880994ecd03u, 0xa24e5705eda961cbu, 0xce514a59745c7a2du, 0x414461f786c72e86u,
      0xed989f9332b4e24bu, 0x90c4b7972734bf1bu}},  // ln(1+26/64)
    {-1,
     {0xb43640f4d8a57622u, 0x15f080a71c34b25bu, 0xdbda38672b32ca47u, 0xf535cc2cdbe66c3eu,
      0x8e6f39694812cee2u, 0x5b6e7c3d3b7b9bdfu, 0x9c6e426cafa75d25u, 0x7e6da2dee10777a8u,
      0xfbee2ed44dc0e4bdu, 0x700c4ff3a4881066u}},  // ln(1+27/64)
    {-1,
     {0xb9cebfb5de8034e7u, 0x12629fd69f7bcb55u, 0xbbc21b9d4b2eaf77u, 0x7924f09a4688de04u,
      0xa0ba5b82958cba55u, 0x8936f8f73c2944d1u, 0xc084ffef2fe4aed2u, 0x3ec6545f626a2b11u,
      0x2aa59bbfdeca7df5u, 0x841384a94d721ab6u}},  // ln(1+28/64)
    {-1,
     {0xbf57c1dc157e1b25u, 0x9d2f3da52a086e2cu, 0x197f97ee3dd1a967u, 0x9a0cecccc7905911u,
      0x4a744ae2de4eb785u, 0x50cb033cb522f012u, 0x87bd878ee55db172u, 0x160f7ce55e6169b3u,
      0xd5fc9ff2597e1b44u, 0x2984cb0a61e20339u}},  // ln(1+29/64)
    {-1,
     {0xc4d19c360a12d5adu, 0x38c40881e0ab67ffu, 0x8c6503680a2b463eu, 0xa03ee7398dea7062u,
      0x5f77b2d0404cf97eu, 0x530875c1e084f124u, 0xef161a70e7db5c68u, 0xa0fd55bbb297c37au,
      0xe2124bbecc4ae028u, 0x67b46cb4cece5472u}},  // ln(1+30/64)
    {-1,
     {0xca3ca0e108b7d5d2u, 0x66e8a3e883757525u, 0x3984bb941f434fc6u, 0x633c65987bcfe0c9u,
      0x1e9b4df4fe209b47u, 0x91af05a90b9e15fau, 0x6b5678b2f223362au, 0x4b60f2f9a569753eu,
      0xf232f6b7d13cbd5fu, 0x7818ebf1ebfbf226u}},  // ln(1+31/64)
    {-1,
     {0xcf991f65fcc25f95u, 0xb46bb37a02910c0cu, 0xfa41ff668a8faf85u, 0x6715af1d8b3c76c1u,
      0x85be19633db5d76fu, 0xf5b9486f7140e788u, 0xea5acda2badf36bbu, 0x4fc13b8ffd761c7eu,
      0x90739597f853cfc0u, 0x5a272901962a7998u}},  // ln(1+32/64)
};

}  // namespace numbers::internal

#pragma once
// The progress flags of the game state, in one list. Each name is also the flag's key in the
// save slot, so the names are part of the save format and never change. The record's fields,
// the by-name table and the restore all expand this list.
#define IRONHOLD_GAME_FLAGS(X) \
    /* item-use flags */ \
    X(i1_Hit) X(i2_Hit) X(i3_Hit) X(i4_Hit) X(i5_Hit) X(i6_Hit) X(i7_Hit) X(i8_Hit) X(i9_Hit) \
    X(i10_Hit) X(i11_Hit) X(i12_Hit) X(i13_Hit) X(i14_Hit) X(i15_Hit) X(i16_Hit) X(i17_Hit) \
    X(i18_Hit) X(i19_Hit) X(i20_Hit) X(i21_Hit) X(i22_Hit) X(i23_Hit) X(i24_Hit) X(i25_Hit) \
    X(i26_Hit) X(i27_Hit) X(i28_Hit) X(i29_Hit) X(i30_Hit) X(i31_Hit) X(i32_Hit) X(i33_Hit) \
    X(i34_Hit) X(i35_Hit) X(i36_Hit) X(i37_Hit) X(i38_Hit) X(i39_Hit) X(i40_Hit) X(i41_Hit) \
    X(i42_Hit) X(i43_Hit) X(i44_Hit) X(i45_Hit) X(i46_Hit) X(i47_Hit) X(i48_Hit) X(i49_Hit) \
    X(i50_Hit) X(i51_Hit) X(i52_Hit) X(i53_Hit) X(i54_Hit) X(i55_Hit) X(i1_Hit1) X(i1_Hit2) \
    X(i1_Hit3) X(i2_Hit1) X(i2_Hit2) X(i6_Hit1) X(i18_Hit2) X(i18_Hit3) X(i18_Hit4) \
    /* dial locks */ \
    X(num1_Corrected) X(num2_Corrected) X(num3_Corrected) X(num4_Corrected) X(num5_Corrected) \
    X(num6_Corrected) X(num7_Corrected) X(num8_Corrected) X(num9_Corrected) X(num10_Corrected) \
    X(num11_Corrected) X(num12_Corrected) X(num13_Corrected) X(num14_Corrected) \
    X(num15_Corrected) X(num16_Corrected) X(num17_Corrected) X(num18_Corrected) \
    X(num19_Corrected) X(num20_Corrected) \
    /* order panels */ \
    X(puzzlesolved1) X(puzzlesolved2) X(puzzlesolved3) X(puzzlesolved4) X(puzzlesolved5) \
    /* letter-solved */ \
    X(Asolved) X(Bsolved) X(Csolved) X(Dsolved) X(Esolved) X(Fsolved) X(Gsolved) X(Ssolved) \
    /* letter hits */ \
    X(Ahit1) X(Ahit2) X(Ahit3) X(Ahit4) X(Ahit5) X(Ahit6) X(Ahit7) X(Bhit1) X(Bhit2) X(Bhit3) \
    X(Bhit4) X(Bhit5) X(Bhit6) X(Bhit7) X(Chit1) X(Chit2) X(Chit3) X(Chit4) X(Chit5) X(Chit6) \
    X(Dhit1) X(Dhit2) X(Dhit3) X(Dhit4) X(Dhit5) X(Dhit6) X(Dhit7) X(Dhit8) X(Ghit1) X(Ghit2) \
    X(Ghit3) X(Ghit4) X(Ghit5) X(Ghit6) X(Ghit7) X(Ghit8) X(Ghit9) X(Ghit10) X(Ehit1) X(Ehit2) \
    X(Ehit3) X(Ehit4) X(Fhit1) X(Fhit2) X(Fhit3) X(Fhit4) X(Shit1) X(Shit2) X(Shit3) X(Shit4) \
    X(Shit5) X(Shit6) X(Shit7) \
    /* objects: pickups, moved, opened, seen */ \
    X(P_taken1) X(P_taken2) X(P_taken3) X(P_taken4) X(key_taken) X(coin_taken1) X(coin_taken2) \
    X(coin_taken3) X(coin_taken4) X(key_taken1) X(W_taken) X(chair_taken) X(key_taken2) \
    X(wire_taken) X(match_taken) X(rod_taken) X(ky_taken4) X(cloth_taken) X(water_taken) \
    X(wet_Cloth) X(fuse_taken) X(mobile_taken) X(paper_taken2) X(piece_taken2) X(candle_taken) \
    X(key_taken5) X(all_Changed) X(M_Move) X(W_Move) X(M1_Move) X(M2_Move) X(L1_Move) X(D4_move) \
    X(opened) X(D_Opened) X(D1_opened) X(D2_opened) X(S1_Seen) X(S2_Seen) X(S3_Seen) X(S4_Seen) \
    X(W_Seen) X(C_Seen) X(D_Seen) X(num_Seen)

#define IRONHOLD_GAME_FLAG_COUNT 195

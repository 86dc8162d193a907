// Texts needed against rounds: this program's attacks as bench/attack_bench measured them (the
// tables of docs/attacks.md: the texts each attack takes, with the keys it found), beside the
// figures the papers publish. log2 of the texts.
export const measured = {
  // attack_bench differential 4 100 11, 6 100 10, 8 20 9: 100, 100 and 20 of 20 keys found.
  differential: [{ rounds: 4, log2: 6 }, { rounds: 6, log2: 9 }, { rounds: 8, log2: 16 }],
  // attack_bench linear 3 20 12, 4 20 13, linear 8 20 8: 20 of 20 keys each.
  linear: [{ rounds: 3, log2: 12 }, { rounds: 4, log2: 13 }, { rounds: 8, log2: 21 }],
};

// E. Biham and A. Shamir, Differential Cryptanalysis of the Data Encryption Standard (Springer,
// 1993), chosen plaintexts; M. Matsui, Linear Cryptanalysis Method for DES Cipher (EUROCRYPT '93)
// and The First Experimental Cryptanalysis of the Data Encryption Standard (CRYPTO '94), known
// plaintexts.
export const published = {
  differential: [
    { rounds: 8, log2: 14 }, { rounds: 10, log2: 24 }, { rounds: 12, log2: 31 },
    { rounds: 14, log2: 39 }, { rounds: 16, log2: 47 },
  ],
  linear: [{ rounds: 8, log2: 21 }, { rounds: 16, log2: 47, note: 1993 }, { rounds: 16, log2: 43, note: 1994 }],
};

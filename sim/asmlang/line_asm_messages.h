// What the line assembler reports about a typed line. Each text begins with a
// line feed and ends with a carriage return; the A command prints them.
#pragma once
#include <cstdint>
#include <string>

enum class LineAsmMessage : uint8_t {
  None,
  MnemonicTooShort,
  MnemonicTooLong,
  IllegalCharacter,
  OperandSyntax,
  ExpressionSyntax,
  OperandValueTooLarge,
  DispTooManyOperands,
  SuperfluousOperand,
  InvalidMnemonic,
  OperandMissing,
  TooManyOperands,
  ImmediateIllegal,
  IncorrectOperandType,
  BranchOutOfRange,
  OperandTooLarge,
  TooFewOperands,
  MnemonicTableError,
  NotValidInstruction,  // names the CPU
};

// The message's text; `cpu_name` fills NotValidInstruction.
std::string line_asm_message_text(LineAsmMessage message, const char* cpu_name);

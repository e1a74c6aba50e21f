#pragma once
// Cutting a dialog line into the pieces the dialog box shows one after
// another: cuts fall only at sentence ends (".", "!", "?", "。"), and
// sentences join a piece while it stays within the maximum length. A
// sentence longer than the maximum stays whole. A full stop ends no
// sentence after a title ("Mr.") or inside a word or number ("3.50");
// an ellipsis and a closing double quote stay with their sentence.

#include <string>
#include <vector>

std::vector<std::wstring> SplitDialogText(const std::wstring& text, int maxLength);

// False when the text ends with a title whose full stop ends no sentence.
bool IsPlainWord(const std::wstring& text);

#pragma once
// A write beyond the process's file-size limit (prlimit --fsize, a quota that raises it) sends
// SIGXFSZ, whose default action ends the process in the middle of the write: a save would lose
// the document and leave its temporary file behind. Ignored, the write fails with EFBIG
// instead, which a save reports as a full disk and recovers from.
namespace file_size_signal {

// Ignores SIGXFSZ unless the program has chosen what it does (a handler of its own).
void LetWritesFail();

}  // namespace file_size_signal
